# SPDX-License-Identifier: GPL-3.0-or-later
# Makes HangmanWords.txt from a system word list: the lines made only of the
# letters a to z, 3 to 10 of them (so no proper nouns or possessives), less
# the words a player would not guess:
#   - the slurs and obscenities of EXCLUDED;
#   - Roman numerals (xii, lix, xxxviii), except the words of NUMERAL_WORDS;
#   - strings with no vowel a e i o u y (lbs, mph, tsp);
#   - the abbreviations, clipped forms and letter strings of ABBREVIATIONS.
# Its log gives the words per length before and after, and a line for each
# rule with the words it dropped, so a new source list shows what it did.
#
#   cmake -DSOURCE=<word list> -DEXCLUDED=<list> -DNUMERAL_WORDS=<list>
#         -DABBREVIATIONS=<list> -DOUTPUT=<file> -P make-words.cmake
#
# The lists hold lower-case words separated by blanks; lines starting with #
# are comments.
foreach(Var SOURCE EXCLUDED NUMERAL_WORDS ABBREVIATIONS OUTPUT)
  if(NOT DEFINED ${Var})
    message(FATAL_ERROR "make-words.cmake: ${Var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "The word list ${SOURCE} is missing: install the wamerican package "
                      "(scripts/deps.sh does) or set HANGMAN_SYSTEM_WORDS to another list")
endif()

set(ShortestWord 3)
set(LongestWord 10)

# Sets OutVar to the words of the list file Path; stops the build at anything
# else, so a typing slip in a list cannot silently keep a word in.
function(ReadWordList Path OutVar)
  if(NOT EXISTS "${Path}")
    message(FATAL_ERROR "The list ${Path} is missing")
  endif()
  file(STRINGS "${Path}" Lines ENCODING UTF-8)
  set(Words)
  foreach(Line IN LISTS Lines)
    string(STRIP "${Line}" Line)
    if(Line STREQUAL "" OR Line MATCHES "^#")
      continue()
    endif()
    string(REGEX MATCHALL "[^ \t]+" Tokens "${Line}")
    foreach(Token IN LISTS Tokens)
      if(NOT Token MATCHES "^[a-z]+$")
        message(FATAL_ERROR "${Path}: \"${Token}\" is not a word of letters a to z")
      endif()
    endforeach()
    list(APPEND Words ${Tokens})
  endforeach()
  set(${OutVar} "${Words}" PARENT_SCOPE)
endfunction()

# "<total> words (3: <n>, 4: <n>, ...)" for the words of the list variable.
function(DescribeLengths ListVar OutVar)
  list(LENGTH ${ListVar} Total)
  set(Counts)
  foreach(Length RANGE ${ShortestWord} ${LongestWord})
    string(REPEAT "." ${Length} AnyLetters)
    set(OfLength ${${ListVar}})
    list(FILTER OfLength INCLUDE REGEX "^${AnyLetters}$")
    list(LENGTH OfLength Count)
    list(APPEND Counts "${Length}: ${Count}")
  endforeach()
  list(JOIN Counts ", " Counts)
  set(${OutVar} "${Total} words (${Counts})" PARENT_SCOPE)
endfunction()

# Removes Dropped from the list variable Words of the caller and logs the
# rule's line: its name, how many words it dropped and which.
macro(DropWords Rule Dropped)
  set(DroppedNow ${Dropped})
  if(DroppedNow)
    list(REMOVE_ITEM Words ${DroppedNow})
  endif()
  list(LENGTH DroppedNow DroppedCount)
  list(JOIN DroppedNow " " DroppedText)
  message(STATUS "${Rule}: ${DroppedCount} dropped: ${DroppedText}")
endmacro()

# Sets OutVar to the words of the list Listed that the list variable ListVar
# holds, in Listed's order.
function(WordsListed ListVar Listed OutVar)
  set(Found ${Listed})
  list(REMOVE_DUPLICATES Found)
  set(Absent ${Found})
  if(Absent AND ${ListVar})
    list(REMOVE_ITEM Absent ${${ListVar}})
  endif()
  if(Found AND Absent)
    list(REMOVE_ITEM Found ${Absent})
  endif()
  set(${OutVar} "${Found}" PARENT_SCOPE)
endfunction()

# (LENGTH_MAXIMUM would cut longer lines into pieces instead of dropping them,
# and without the encoding a line such as "Düsseldorf" would give "sseldorf".)
file(STRINGS "${SOURCE}" Words ENCODING UTF-8
     REGEX "^[a-z][a-z][a-z][a-z]?[a-z]?[a-z]?[a-z]?[a-z]?[a-z]?[a-z]?$")
list(REMOVE_DUPLICATES Words)
DescribeLengths(Words Described)
message(STATUS "Words of ${ShortestWord} to ${LongestWord} letters a-z in ${SOURCE}: ${Described}")

ReadWordList("${EXCLUDED}" Excluded)
WordsListed(Words "${Excluded}" Dropped)
DropWords("Slurs and obscenities" "${Dropped}")

# A numeral in the standard form: thousands, then hundreds, tens and units,
# each either a subtractive pair (cm, cd, xc, xl, ix, iv) or an optional five
# and up to three ones.
set(RomanNumeral "^m?m?m?(cm|cd|d?c?c?c?)(xc|xl|l?x?x?x?)(ix|iv|v?i?i?i?)$")
ReadWordList("${NUMERAL_WORDS}" NumeralWords)
set(Dropped ${Words})
list(FILTER Dropped INCLUDE REGEX "${RomanNumeral}")
if(Dropped AND NumeralWords)
  list(REMOVE_ITEM Dropped ${NumeralWords})
endif()
DropWords("Roman numerals" "${Dropped}")

set(Dropped ${Words})
list(FILTER Dropped INCLUDE REGEX "^[^aeiouy]+$")
DropWords("No vowel" "${Dropped}")

ReadWordList("${ABBREVIATIONS}" Abbreviations)
WordsListed(Words "${Abbreviations}" Dropped)
DropWords("Abbreviations, clipped forms and letter strings" "${Dropped}")

list(LENGTH Words Count)
if(Count EQUAL 0)
  message(FATAL_ERROR "${SOURCE} holds no word of ${ShortestWord} to ${LongestWord} letters a-z "
                      "that the rules keep")
endif()
DescribeLengths(Words Described)
get_filename_component(OutputName "${OUTPUT}" NAME)
message(STATUS "${OutputName}: ${Described}")

list(JOIN Words "\n" Text)
# Written beside the target and renamed, so an interrupted build never leaves
# a half-written list that looks up to date.
file(WRITE "${OUTPUT}.tmp" "${Text}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
