#!/usr/bin/python3
"""Keeps the documents a newcomer follows true (README.md, CONTRIBUTING.md,
docs/*.md). Every command of their shell blocks is read as written:

- the build, install and package commands of the `run` preset, the way a
  user installs the program, are run in order in a clean copy of the tree,
  with the staging folder /tmp/stage made the run's own;
- every other command is checked, not run: its program or script exists,
  each preset it names exists for its step, each test it selects with
  `ctest -R` exists, each GoogleTest case and Qt Test function it names is
  defined; commands that need root (sudo) or start a window are checked
  for existence alone;
- every path in backquotes exists, in the tree or, in a build folder, as a
  preset's folder and a file that a target of the build makes.

Run as `documents_test.py SOURCE_DIR RELEASE_BUILD_DIR` once the release
build exists (its test list answers `ctest -R`)."""
import glob
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

DOCUMENTS = ["README.md", "CONTRIBUTING.md", *sorted(glob.glob("docs/*.md"))]
TREE_FOLDERS = (".ci/", "bench/", "cmake/", "docs/", "fuzz/", "packaging/", "scripts/", "src/", "tests/", "tools/")
# Programs from the system, not the tree.
SYSTEM_PROGRAMS = {"cmake", "ctest", "cpack", "sudo", "apt-get", "gdb", "git", "winedbg", "xargs", "rm"}
# The commands that run for real in the clean copy: the way a user installs.
RUN_FOR_REAL = re.compile(r"^(cmake --preset run|cmake --build --preset run|cpack --preset run|"
                          r"DESTDIR=\S+ cmake --install build-run)\b")
STAGE = "/tmp/stage"

failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def shell_commands(text):
    """(line number, command) of every command in the document's sh blocks;
    continued lines joined, comments dropped, `a && b` split."""
    commands, block, pending, start = [], False, "", 0
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("```"):
            block = line.strip() == "```sh" if not block else False
            continue
        if not block:
            continue
        if not pending:
            start = number
        if line.rstrip().endswith("\\"):
            pending += line.rstrip()[:-1] + " "
            continue
        words = shlex.split(pending + line, comments=True)
        pending = ""
        command = []
        for word in words + ["&&"]:
            if word == "&&":
                if command:
                    commands.append((start, command))
                command = []
            else:
                command.append(word)
    return commands


def presets(source):
    with open(os.path.join(source, "CMakePresets.json")) as file:
        data = json.load(file)
    return {kind: {preset["name"]: preset for preset in data.get(kind + "Presets", []) if not preset.get("hidden")}
            for kind in ("configure", "build", "test", "package", "workflow")}


def build_folder(preset):
    return preset["binaryDir"].replace("${sourceDir}/", "").rstrip("/")


def preset_folders(all_presets, texts):
    """Each build folder a document may name, and the folder whose files
    show what it holds: a configure preset's own, and one that a documented
    `cmake --preset P -B FOLDER` makes, shown by P's."""
    folders = {build_folder(preset): build_folder(preset) for preset in all_presets["configure"].values()}
    for text in texts:
        for name, folder in re.findall(r"--preset (\S+) -B (\S+)", text):
            if name in all_presets["configure"]:
                folders[folder] = build_folder(all_presets["configure"][name])
    return folders


def check_build_path(where, path, source, folders):
    folder, _, inside = path.partition("/")
    built = folders.get(folder)
    if built is None:
        fail(where, f"{path}: no preset builds into {folder}")
    elif inside and not re.search(r"[<*]", inside) and os.path.isdir(os.path.join(source, built)):
        if not os.path.exists(os.path.join(source, built, inside)):
            fail(where, f"{path}: the build does not make it")


def check_path(where, path, source, folders):
    path = path.split()[0] if path else path
    if any(mark in path for mark in ("*", "<", "PROFILE", "THEME", "DIR")):
        path = re.split(r"[*<]|-S-|PROFILE|THEME|DIR", path)[0]
        path = path.rsplit("/", 1)[0] + "/" if "/" in path else path
    if path.startswith("build"):
        check_build_path(where, path, source, folders)
    elif path.startswith(TREE_FOLDERS) or path in DOCUMENTS:
        if not os.path.exists(os.path.join(source, path)):
            fail(where, f"{path} does not exist")


def defined_in_tests(source, pattern):
    for file in glob.glob(os.path.join(source, "tests", "**", "*.cpp"), recursive=True):
        with open(file, errors="replace") as text:
            if re.search(pattern, text.read()):
                return True
    return False


def check_gtest_filter(where, value, source):
    for case in value.split(":"):
        suite, _, name = case.partition(".")
        pattern = rf"TEST(?:_F|_P)?\(\s*{re.escape(suite)}\s*,"
        if name and name != "*":
            pattern += rf"\s*{re.escape(name)}\s*\)"
        if not defined_in_tests(source, pattern):
            fail(where, f"no GoogleTest case {case}")


def check_command(where, words, source, all_presets, test_names, folders):
    assignments = 0
    while assignments < len(words) and re.match(r"^[A-Z_]+=", words[assignments]):
        assignments += 1
    words = words[assignments:]
    if words and words[0] == "sudo":
        words = words[1:]
    if not words:
        return
    program = words[0]
    if program in SYSTEM_PROGRAMS:
        pass
    elif program.startswith("build"):
        check_build_path(where, program, source, folders)
    elif not os.path.exists(os.path.join(source, program)):
        fail(where, f"{program} does not exist")
    kind = {"ctest": "test", "cpack": "package"}.get(program, "configure")
    if program == "cmake" and "--build" in words:
        kind = "build"
    if program == "cmake" and "--workflow" in words:
        kind = "workflow"
    for flag, value in zip(words, words[1:]):
        if flag == "--preset" and value not in all_presets[kind]:
            fail(where, f"no {kind} preset {value}")
        if flag == "-R" and program == "ctest":
            preset = words[words.index("--preset") + 1] if "--preset" in words else "release"
            names = test_names.get(preset)
            if names is not None and not any(re.search(value, name) for name in names):
                fail(where, f"no test of the {preset} preset matches {value}")
    for word in words[1:]:
        if word.startswith("--gtest_filter="):
            check_gtest_filter(where, word.split("=", 1)[1], source)
        elif word.startswith(TREE_FOLDERS) or word.startswith("build"):
            check_path(where, word, source, folders)
    # A Qt Test program's function, named after the program.
    if re.search(r"/tst_\w+$", program) and len(words) > 1 and re.match(r"^[a-z]\w+$", words[1]):
        if not defined_in_tests(source, rf"void\s+{re.escape(words[1])}\s*\("):
            fail(where, f"no Qt Test function {words[1]} in {os.path.basename(program)}")


def listed_tests(build):
    result = subprocess.run(["ctest", "--test-dir", build, "-N"], capture_output=True, text=True)
    return re.findall(r"Test\s+#\d+: (\S+)", result.stdout) if result.returncode == 0 else None


def clean_copy(source, into):
    files = subprocess.run(["git", "-C", source, "ls-files", "-z"], capture_output=True, check=True).stdout
    for name in files.decode().split("\0"):
        if name and os.path.lexists(os.path.join(source, name)):
            os.makedirs(os.path.join(into, os.path.dirname(name)), exist_ok=True)
            shutil.copy2(os.path.join(source, name), os.path.join(into, name), follow_symlinks=False)


def run_for_real(commands, source, work):
    copy, stage = os.path.join(work, "tree"), os.path.join(work, "stage")
    clean_copy(source, copy)
    ran = []
    for where, words in commands:
        line = shlex.join(words)
        if not RUN_FOR_REAL.match(line):
            continue
        line = line.replace(STAGE, stage)
        result = subprocess.run(line, shell=True, cwd=copy, capture_output=True, text=True)
        ran.append(line)
        if result.returncode != 0:
            fail(where, f"`{line}` failed with {result.returncode}: {(result.stdout + result.stderr)[-2000:]}")
            return ran
    if not os.path.exists(os.path.join(stage, "usr", "local", "bin", "vychislon")):
        fail("the staged installation", f"no usr/local/bin/vychislon under the staging folder after {ran}")
    if not glob.glob(os.path.join(copy, "build-run", "vychislon_*.deb")):
        fail("the package", f"no .deb in build-run after {ran}")
    return ran


def main():
    source, release_build = (os.path.abspath(path) for path in sys.argv[1:3])
    os.chdir(source)
    all_presets = presets(source)
    texts = {}
    for document in DOCUMENTS:
        with open(document) as file:
            texts[document] = file.read()
    folders = preset_folders(all_presets, texts.values())
    # The tests of each test preset whose build is there; the release one must be.
    test_names = {"release": listed_tests(release_build)}
    for name, preset in all_presets["test"].items():
        built = os.path.join(source, build_folder(all_presets["configure"][preset["configurePreset"]]))
        if name != "release" and os.path.isdir(built):
            test_names[name] = listed_tests(built)
    every_command = [(f"{document}:{number}", words)
                     for document, text in texts.items() for number, words in shell_commands(text)]
    work = tempfile.mkdtemp(prefix="vychislon-documents-")
    try:
        ran = run_for_real(every_command, source, work)
        # What the run preset's commands make is looked for where they ran.
        run_folder = build_folder(all_presets["configure"]["run"])
        folders[run_folder] = os.path.join(work, "tree", run_folder)
        for where, words in every_command:
            check_command(where, words, source, all_presets, test_names, folders)
        for document, text in texts.items():
            for number, line in enumerate(text.splitlines(), 1):
                for quoted in re.findall(r"`([^`\n]+)`", line):
                    check_path(f"{document}:{number}", quoted, source, folders)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(every_command)} commands checked in {len(DOCUMENTS)} documents; run in a clean copy: {ran}")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
