#!/bin/sh
# The program file's resources as Windows reads them: the icon group
# MAINICON in Russian (1049, 0x419) with its one 744-byte image, the
# pictures under the names the About window's description gives them, the
# manifest and the version information.
#   resources_test.sh OBJDUMP PROGRAM
set -eu
directory=$("$1" -p "$2" | sed -n '/The .rsrc Resource Directory/,$p')
fail() {
    echo "resources_test.sh: $1" >&2
    echo "$directory" >&2
    exit 1
}
# The entry after a name or id, with its language and leaf, on the next lines.
after() {  # pattern lines
    echo "$directory" | grep -A "$2" -- "$1"
}
after 'name: .*: MAINICON' 3 | grep -q 'Entry: ID: 0x000419' || fail "MAINICON is not an icon group in Russian"
after 'Entry: ID: 0x000003' 5 | grep -q 'Entry: ID: 0x000419' || fail "the icon image is not in Russian"
after 'Entry: ID: 0x000003' 5 | grep -q 'Size: 0x0002e8' || fail "the icon image is not 744 bytes"
for picture in PICTURES/ABOUT.BMP PICTURES/GLYPH.BMP; do
    echo "$directory" | grep -q "name: .*: $picture" || fail "no bitmap $picture"
done
echo "$directory" | grep -q 'Entry: ID: 0x000018' || fail "no manifest"
echo "$directory" | grep -q 'Entry: ID: 0x000010' || fail "no version information"
