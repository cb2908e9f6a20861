#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes wordlist/lettertables.cpp from Python's Unicode database: how each
# letter of the Latin alphabets is written in A-Z (accents dropped,
# ligatures spelled out), and which base letter and combining mark make one
# letter, so that a list typed with separate accents reads as one typed
# with accented letters. Run it again with a newer Python for a newer
# Unicode; clang-format the result.
import sys
import unicodedata

RANGES = [(0x00C0, 0x024F), (0x1E00, 0x1EFF), (0xFB00, 0xFB06), (0xFF21, 0xFF3A), (0xFF41, 0xFF5A)]
# Letters with no decomposition that crosswords still write in A-Z.
SPECIAL = {
    "Æ": "AE", "æ": "ae", "Œ": "OE", "œ": "oe", "ß": "ss", "ẞ": "SS", "Ø": "O", "ø": "o",
    "Đ": "D", "đ": "d", "Ł": "L", "ł": "l", "Ħ": "H", "ħ": "h", "ı": "i", "Ŧ": "T", "ŧ": "t",
    "ſ": "s", "Þ": "TH", "þ": "th", "Ð": "D", "ð": "d", "Ƀ": "B", "ƀ": "b",
}


def ascii_letters(text):
    return text.isascii() and text.isalpha()


def spelling(ch):
    if ch in SPECIAL:
        return SPECIAL[ch]
    parts = "".join(c for c in unicodedata.normalize("NFKD", ch) if unicodedata.category(c) != "Mn")
    if not parts:
        return None
    head = SPECIAL.get(parts[0], parts[0])
    word = head + parts[1:]
    return word if ascii_letters(word) else None


def main():
    spellings = []
    compositions = []
    for first, last in RANGES:
        for cp in range(first, last + 1):
            ch = chr(cp)
            if not unicodedata.category(ch).startswith("L"):
                continue
            word = spelling(ch)
            if word:
                spellings.append((cp, word))
            nfd = unicodedata.normalize("NFD", ch)
            if len(nfd) >= 2 and unicodedata.normalize("NFC", ch) == ch:
                base = unicodedata.normalize("NFC", nfd[:-1])
                if len(base) == 1 and unicodedata.normalize("NFC", base + nfd[-1]) == ch:
                    compositions.append((ord(base), ord(nfd[-1]), cp))
    compositions.sort()
    out = sys.stdout
    out.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
    out.write("// Made by make-letter-tables.py from the Unicode %s database; edit the\n"
              "// script, not this file.\n" % unicodedata.unidata_version)
    out.write('#include "lettertables.h"\n\nnamespace lettertables {\n\n')
    out.write("const TLetterSpelling CommonSpellings[] = {\n")
    for cp, word in spellings:
        out.write('    {0x%04X, "%s"},\n' % (cp, word))
    out.write("};\nconst std::size_t CommonSpellingCount = std::size(CommonSpellings);\n\n")
    out.write("const TComposition Compositions[] = {\n")
    for base, mark, cp in compositions:
        out.write("    {0x%04X, 0x%04X, 0x%04X},\n" % (base, mark, cp))
    out.write("};\nconst std::size_t CompositionCount = std::size(Compositions);\n\n")
    out.write("}  // namespace lettertables\n")


main()
