#!/usr/bin/env python3
"""A shipped program as the build leaves it: stripped of its debug
information, which is in the file its .gnu_debuglink names, beside it, with
the checksum the link records; and no folder of the build's in either file.
    debug_link_check.py OBJDUMP OBJCOPY PROGRAM [FOLDER ...]
OBJDUMP and OBJCOPY are the binutils for the program's format."""
import os
import subprocess
import sys
import tempfile
import zlib

objdump, objcopy, program, *folders = sys.argv[1:]
failures = []


def check(condition, what):
    print(f"{'ok' if condition else 'FAIL'}: {os.path.basename(program)}: {what}")
    if not condition:
        failures.append(what)


def section_names(path):
    listing = subprocess.run([objdump, "-h", path], check=True, capture_output=True, text=True).stdout
    # Section lines: "Idx Name Size VMA LMA File-off Align".
    return {fields[1] for fields in map(str.split, listing.splitlines()) if len(fields) >= 7 and fields[0].isdigit()}


def debug_link(path):
    """The file name and the CRC-32 the link records (name, NUL, padding to 4, CRC)."""
    with tempfile.TemporaryDirectory() as scratch:
        section = os.path.join(scratch, "link")
        subprocess.run([objcopy, f"--dump-section=.gnu_debuglink={section}", path, os.path.join(scratch, "copy")],
                       check=True)
        with open(section, "rb") as f:
            content = f.read()
    return content[:content.index(b"\0")].decode(), int.from_bytes(content[-4:], "little")


sections = section_names(program)
check(not [name for name in sections if name.startswith(".debug")], "no debug sections")
check(".gnu_debuglink" in sections, "a .gnu_debuglink")
if ".gnu_debuglink" in sections:
    name, crc = debug_link(program)
    debug_file = os.path.join(os.path.dirname(program), name)
    check(os.path.isfile(debug_file), f"its debug file {name} is beside it")
    if os.path.isfile(debug_file):
        with open(debug_file, "rb") as f:
            debug_content = f.read()
        check(zlib.crc32(debug_content) == crc, f"{name} has the checksum the link records")
        check(".debug_info" in section_names(debug_file), f"{name} holds the debug information")
        with open(program, "rb") as f:
            program_content = f.read()
        for folder in folders:
            check(folder.encode() not in debug_content + program_content, f"neither file names {folder}")
sys.exit(1 if failures else 0)
