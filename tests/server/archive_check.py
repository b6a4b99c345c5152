#!/usr/bin/python3
"""Reads a folder's archive back with real readers and compares it with the folder, byte for byte.

    archive_check.py ARCHIVE FOLDER TOP [--no-extract] [--left-out NAME ...]

TOP is the archive's top folder name (bytes as the file system holds them, given as a path argument).
Every reader must accept the archive and find exactly the folder's tree under TOP (the files and folders
named by --left-out excepted: they must not be there):
  - Python's zipfile: the directory, each entry's flags (UTF-8 where the name is UTF-8), every file's
    bytes read through it and compared with the folder's, and testzip() (every CRC);
  - unzip -t (Info-ZIP): every CRC;
  - 7zz t (7-Zip), when Debian's 7zip is installed: every CRC;
  - bsdtar (libarchive): the listing, and unless --no-extract the extracted tree compared with the
    folder's (a 5 GiB file would fill the disk).
Prints what differs and exits 1; exits 0 when all agree.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile


def tree(folder, top, left_out):
    """The folder's entries as the archive must name them: bytes, folders ending in "/"."""
    expected = {top + b"/": None}
    for root, dirs, files in os.walk(folder):
        rel = os.path.relpath(root, folder)
        prefix = top + b"/" + (b"" if rel == b"." else rel + b"/")
        for d in dirs:
            expected[prefix + d + b"/"] = None
        for f in files:
            expected[prefix + f] = os.path.join(root, f)
    for name in left_out:
        expected.pop(top + b"/" + name, None)
        expected.pop(top + b"/" + name + b"/", None)
    return expected


def same_bytes(a, b):
    while True:
        x = a.read(1 << 20)
        y = b.read(1 << 20)
        if x != y:
            return False
        if not x:
            return True


def check_python(archive, expected, errors):
    with zipfile.ZipFile(archive) as z:
        names = {}
        for info in z.infolist():
            utf8 = bool(info.flag_bits & 0x800)
            raw = info.filename.encode("utf-8" if utf8 else "cp437")
            try:
                raw.decode("utf-8")
                if not utf8:
                    errors.append(f"zipfile: UTF-8 name without the flag: {raw!r}")
            except UnicodeDecodeError:
                if utf8:
                    errors.append(f"zipfile: flag on a name that is not UTF-8: {raw!r}")
            if info.compress_type != zipfile.ZIP_STORED:
                errors.append(f"zipfile: {raw!r} is not stored")
            names[raw] = info
        if set(names) != set(expected):
            errors.append(f"zipfile: entries differ: extra {sorted(set(names) - set(expected))[:5]}, "
                          f"missing {sorted(set(expected) - set(names))[:5]}")
            return
        for raw, path in expected.items():
            if path is None:
                continue
            with z.open(names[raw]) as inside, open(path, "rb") as outside:
                if not same_bytes(inside, outside):
                    errors.append(f"zipfile: bytes of {raw!r} differ")
        bad = z.testzip()
        if bad is not None:
            errors.append(f"zipfile: testzip fails at {bad!r}")


def run(tool, args, errors):
    result = subprocess.run([tool] + args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode != 0:
        errors.append(f"{tool} {' '.join(args)}: exit {result.returncode}: {result.stdout[-2000:]!r}")
    return result.stdout


def unescape(line):
    """A name as bsdtar lists it: a byte it will not print is written as \\ooo, and "\\" as "\\\\"."""
    return re.sub(rb"\\([0-7]{3}|\\)", lambda m: b"\\" if m.group(1) == b"\\" else bytes([int(m.group(1), 8)]), line)


def check_bsdtar(archive, expected, extract, errors):
    listing = run("bsdtar", ["-tf", archive], errors)
    listed = set(unescape(line) for line in listing.split(b"\n") if line)
    if listed != set(expected):
        errors.append(f"bsdtar: entries differ: extra {sorted(listed - set(expected))[:5]}, "
                      f"missing {sorted(set(expected) - listed)[:5]}")
    if not extract:
        return
    out = tempfile.mkdtemp()
    try:
        run("bsdtar", ["-xf", archive, "-C", out], errors)
        for raw, path in expected.items():
            target = os.path.join(os.fsencode(out), raw)
            if path is None:
                if not os.path.isdir(target):
                    errors.append(f"bsdtar: folder {raw!r} not extracted")
                continue
            try:
                with open(target, "rb") as a, open(path, "rb") as b:
                    if not same_bytes(a, b):
                        errors.append(f"bsdtar: bytes of {raw!r} differ")
            except OSError as e:
                errors.append(f"bsdtar: {raw!r}: {e}")
    finally:
        shutil.rmtree(out)


def main():
    args = [os.fsencode(a) for a in sys.argv[1:]]
    extract = b"--no-extract" not in args
    args = [a for a in args if a != b"--no-extract"]
    left_out = []
    while b"--left-out" in args:
        i = args.index(b"--left-out")
        left_out.append(args[i + 1])
        del args[i:i + 2]
    archive, folder, top = args
    archive = os.fsdecode(archive)
    expected = tree(folder, top, left_out)
    errors = []
    check_python(archive, expected, errors)
    run("unzip", ["-tqq", archive], errors)
    if shutil.which("7zz"):
        run("7zz", ["t", "-bd", archive], errors)
    check_bsdtar(archive, expected, extract, errors)
    for e in errors:
        print(e)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
