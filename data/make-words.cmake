# Makes HangmanWords.txt from a system word list: the lines made only of the
# letters a to z, 3 to 10 of them (so no proper nouns, possessives or
# abbreviations), less the words of an exclusion list.
#
#   cmake -DSOURCE=<word list> -DEXCLUDED=<exclusion list> -DOUTPUT=<file> -P make-words.cmake
foreach(Var SOURCE EXCLUDED OUTPUT)
  if(NOT DEFINED ${Var})
    message(FATAL_ERROR "make-words.cmake: ${Var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "The word list ${SOURCE} is missing: install the wamerican package "
                      "(scripts/deps.sh does) or set HANGMAN_SYSTEM_WORDS to another list")
endif()

# (LENGTH_MAXIMUM would cut longer lines into pieces instead of dropping them,
# and without the encoding a line such as "Düsseldorf" would give "sseldorf".)
file(STRINGS "${SOURCE}" Words ENCODING UTF-8
     REGEX "^[a-z][a-z][a-z][a-z]?[a-z]?[a-z]?[a-z]?[a-z]?[a-z]?[a-z]?$")
file(STRINGS "${EXCLUDED}" Excluded REGEX "^[a-z]+$")
if(Excluded)
  list(REMOVE_ITEM Words ${Excluded})
endif()
list(REMOVE_DUPLICATES Words)
list(LENGTH Words Count)
if(Count EQUAL 0)
  message(FATAL_ERROR "${SOURCE} holds no word of 3 to 10 letters a-z")
endif()

list(JOIN Words "\n" Text)
# Written beside the target and renamed, so an interrupted build never leaves
# a half-written list that looks up to date.
file(WRITE "${OUTPUT}.tmp" "${Text}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
