#!/usr/bin/python3
"""calc-batch end to end against the C library's stdio way of doing the same
work (stdio_batch), runs interleaved, on these inputs:

  short      200,000 short random lines such as ".<TAB>mul<TAB>123.45<TAB>67.89"
  extreme    200,000 lines with exponents near the ends of the range, "4.56e-4931"
  zeros-L    valid operands of L characters: leading zeros, then "d.dd"
  digits-L   a first operand of L random digits, and "2": accepted up to
             1,000 digits, rejected from 10,000 on (M passes the largest Number)
  fractions-1000  a first operand of 1,000 characters, "0." and 998 random
             digits (the last not 0), and "2": a long M scaled down by 10^998

for L = 100, 1,000, 10,000 and 100,000, with 20,000,000 / L lines, so every
long input holds some 40 million operand characters; then calc-batch's peak
memory on a hostile line of 100,000,000 tabs.

  bench/batch/bench_calc_batch.py [RUNS] [BUILD_DIR] [--only NAME,...] [--callgrind]
                                  [--portable PORTABLE_BUILD_DIR]

Both programs read the same file and write to a file. Prints per input the
median wall time of each, calc-batch's time as a multiple of stdio's, and
the time per operand character; for the short lines also the write() calls
each made (counted from this process's /proc/self/io, which takes in the
counts of the children it reaps) against the output size in 64 KiB blocks.
With --portable it also times the calc-batch of a build over the portable
Number (the preset portable, build-portable/) in the same rounds, and
prints its time as a multiple of the x87 calc-batch's. With --callgrind it
instead counts calc-batch's instructions per operand
character on the 100,000-character inputs and fractions-1000 (20 lines
each) with callgrind:
the whole run less a run on empty input, the core (calc::ReadNumberIfValid,
with calc::scanNumber within it, calc::ApplyOperation and calc::NumberText)
and the rest, the driver.
Callgrind counts each byte a "rep movsb" copies (glibc's memcpy of long
texts) as one instruction."""
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

SHORT_LINES = 200_000
LONG_LENGTHS = (100, 1_000, 10_000, 100_000)
LONG_CHARACTERS = 20_000_000  # per operand column of a long input
CALLGRIND_LINES = 20
BLOCK = 64 * 1024
HOSTILE_LINE = 100_000_000
FRACTION_LENGTH = 1_000
OPERATIONS = ("add", "sub", "mul", "div")
MOST_SIGNIFICANT_DIGITS = 4933  # an M of more always passes the largest Number


class Input:
    """Lines of one kind: how to write them, how each answer begins, and
    how many operand characters they hold."""

    def __init__(self, name, lines, answer, write):
        self.name, self.lines, self.answer, self.write = name, lines, answer, write
        self.operand_characters = 0

    def make(self, path):
        generator = random.Random(8)  # the same lines in every run of the benchmark
        with open(path, "w") as out:
            for _ in range(self.lines):
                operation, first, second = self.write(generator)
                self.operand_characters += len(first) + len(second)
                out.write(f".\t{operation}\t{first}\t{second}\n")


def short_line(generator):
    def operand():
        return f"{generator.randrange(1, 1000)}.{generator.randrange(100):02d}"
    return generator.choice(OPERATIONS), operand(), operand()


def extreme_line(generator):
    # Products and quotients of these stay in range, so every line has a result.
    def operand(exponent):
        return f"{generator.randrange(1, 10)}.{generator.randrange(100):02d}e{exponent}"
    big, small = generator.randrange(4900, 4931), -generator.randrange(4900, 4931)
    if generator.randrange(2):
        return "mul", operand(big), operand(small)
    return generator.choice(("add", "sub")), operand(big), operand(big - 3)


def leading_zeros(length):
    def line(generator):
        def operand():
            return "0" * (length - 4) + f"{generator.randrange(1, 10)}.{generator.randrange(100):02d}"
        return generator.choice(OPERATIONS), operand(), operand()
    return line


def random_digits(length):
    def line(generator):
        digits = str(generator.randrange(1, 10)) + "".join(generator.choices("0123456789", k=length - 1))
        return generator.choice(OPERATIONS), digits, "2"
    return line


def random_fraction(length):
    def line(generator):
        digits = "".join(generator.choices("0123456789", k=length - 3)) + str(generator.randrange(1, 10))
        return generator.choice(OPERATIONS), "0." + digits, "2"
    return line


def inputs(line_count=None):
    cases = [Input("short", SHORT_LINES, b"ok\t", short_line),
             Input("extreme", SHORT_LINES, b"ok\t", extreme_line)]
    for length in LONG_LENGTHS:
        lines = line_count or LONG_CHARACTERS // length
        cases.append(Input(f"zeros-{length}", lines, b"ok\t", leading_zeros(length)))
        answer = b"ok\t" if length <= MOST_SIGNIFICANT_DIGITS else b"EConvertError\t"
        cases.append(Input(f"digits-{length}", lines, answer, random_digits(length)))
    cases.append(Input(f"fractions-{FRACTION_LENGTH}", line_count or LONG_CHARACTERS // FRACTION_LENGTH, b"ok\t",
                       random_fraction(FRACTION_LENGTH)))
    return cases


def write_calls():
    with open("/proc/self/io") as io:
        return int(re.search(r"^syscw: (\d+)", io.read(), re.M).group(1))


def one_run(program, input_path, output_path):
    with open(input_path, "rb") as source, open(output_path, "wb") as sink:
        calls = write_calls()
        started = time.perf_counter()
        subprocess.run([program], stdin=source, stdout=sink, check=True)
        elapsed = time.perf_counter() - started
        calls = write_calls() - calls
    return elapsed * 1000, calls


def check_output(name, case, path):
    with open(path, "rb") as output:
        lines = output.read().split(b"\n")
    if len(lines) != case.lines + 1 or not all(line.startswith(case.answer) for line in lines[:-1]):
        sys.exit(f"{name} did not answer every line of {case.name} with {case.answer!r}")


def peak_resident_bytes(program, input_path):
    """The peak resident memory of one run, from its own resource usage."""
    pid = os.posix_spawn(program, [program], os.environ, file_actions=[
        (os.POSIX_SPAWN_OPEN, 0, input_path, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, "/dev/null", os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, "/dev/null", os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 2:
        sys.exit(f"{program} did not stop on the line of tabs with exit code 2")
    return usage.ru_maxrss * 1024


def time_inputs(programs, cases, runs, scratch):
    output_path = os.path.join(scratch, "out.tsv")
    portable = "portable" in programs
    print(f"{runs} runs each, interleaved; ratio = calc-batch's median time / stdio's"
          + ("; portable = the portable Number's calc-batch, and its time / calc-batch's" if portable else ""))
    print(f"{'input':<14} {'lines':>7} {'calc-batch (ms)':>16} {'stdio (ms)':>11} {'ratio':>6} "
          f"{'calc-batch ns/char':>19} {'stdio ns/char':>14}"
          + (f" {'portable (ms)':>14} {'/ x87':>6}" if portable else ""))
    for case in cases:
        input_path = os.path.join(scratch, f"{case.name}.tsv")
        case.make(input_path)
        times = {name: [] for name in programs}
        calls = {}
        for name, program in programs.items():  # one warm-up each, not counted
            one_run(program, input_path, output_path)
            if name != "stdio":
                check_output(name, case, output_path)
            calls[name] = (one_run(program, input_path, output_path)[1], os.path.getsize(output_path))
        for _ in range(runs):
            for name, program in programs.items():
                times[name].append(one_run(program, input_path, output_path)[0])
        os.remove(input_path)
        medians = {name: statistics.median(values) for name, values in times.items()}
        per_character = {name: median * 1e6 / case.operand_characters for name, median in medians.items()}
        print(f"{case.name:<14} {case.lines:>7} {medians['calc-batch']:>16.1f} {medians['stdio']:>11.1f} "
              f"{medians['calc-batch'] / medians['stdio']:>5.2f}x {per_character['calc-batch']:>19.3f} "
              f"{per_character['stdio']:>14.3f}"
              + (f" {medians['portable']:>14.1f} {medians['portable'] / medians['calc-batch']:>5.2f}x"
                 if portable else ""))
        if case.name == "short":
            for name, (count, size) in calls.items():
                print(f"{'':<14} {name}: {count} write() calls for {-(-size // BLOCK)} output blocks of 64 KiB")


def callgrind_instructions(program, input_path, scratch):
    """The run's instructions, each function's inclusive count and the run's
    output."""
    out_file = os.path.join(scratch, "callgrind.out")
    with open(input_path, "rb") as source:
        output = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}", program],
                                stdin=source, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
    annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out_file],
                               capture_output=True, text=True, check=True).stdout
    total = int(re.search(r"^([\d,]+) \(100\.0%\)\s+PROGRAM TOTALS", annotated, re.M).group(1).replace(",", ""))

    def inclusive(function):
        found = re.search(r"^\s*([\d,]+) \([^)]*\)\s+\S*:?" + re.escape(function) + r"[(\[]", annotated, re.M)
        return int(found.group(1).replace(",", "")) if found else 0
    functions = ("calc::ReadNumberIfValid", "calc::scanNumber", "calc::ApplyOperation", "calc::NumberText")
    return total, {name: inclusive(name) for name in functions}, output


def count_instructions(program, scratch):
    empty_path = os.path.join(scratch, "empty.tsv")
    open(empty_path, "w").close()
    start_up, _, _ = callgrind_instructions(program, empty_path, scratch)
    print(f"instructions per operand character by callgrind, {CALLGRIND_LINES} lines each, "
          f"less {start_up:,} for a run on empty input")
    print(f"{'input':<14} {'whole run':>10} {'core':>10} {'reading':>11} {'scanNumber':>11} {'driver':>8}")
    for case in inputs(CALLGRIND_LINES):
        if not case.name.endswith(f"-{LONG_LENGTHS[-1]}") and not case.name.startswith("fractions-"):
            continue
        input_path = os.path.join(scratch, f"{case.name}.tsv")
        case.make(input_path)
        total, functions, output = callgrind_instructions(program, input_path, scratch)
        # Valgrind does the x87's arithmetic in 64-bit doubles, which may
        # change an outcome, and then the count is not that of the real run.
        answers = output.split(b"\n")[:-1]
        changed = len(answers) != case.lines or not all(answer.startswith(case.answer) for answer in answers)
        characters = case.operand_characters
        whole = (total - start_up) / characters
        reading = functions["calc::ReadNumberIfValid"] / characters
        core = reading + (functions["calc::ApplyOperation"] + functions["calc::NumberText"]) / characters
        print(f"{case.name:<14} {whole:>10.2f} {core:>10.2f} {reading:>11.2f} "
              f"{functions['calc::scanNumber'] / characters:>11.2f} {whole - core:>8.2f}"
              + ("  (outcomes changed under valgrind)" if changed else ""))


def main():
    arguments = sys.argv[1:]
    callgrind = "--callgrind" in arguments
    arguments = [argument for argument in arguments if argument != "--callgrind"]
    only = None
    if "--only" in arguments:
        at = arguments.index("--only")
        only = arguments[at + 1].split(",")
        del arguments[at:at + 2]
    portable_build = None
    if "--portable" in arguments:
        at = arguments.index("--portable")
        portable_build = arguments[at + 1]
        del arguments[at:at + 2]
    runs = int(arguments.pop(0)) if arguments and arguments[0].isdigit() else 10
    build = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build")
    for folder in (build, portable_build):
        if folder and os.path.exists(os.path.join(folder, "CMakeCache.txt")):  # else built elsewhere, as they are
            subprocess.run(["cmake", "--build", folder, "--target", "calc-batch", "stdio_batch"], check=True,
                           stdout=subprocess.DEVNULL)
    programs = {"calc-batch": os.path.join(build, "src", "batch", "calc-batch"),
                "stdio": os.path.join(build, "bench", "batch", "stdio_batch")}
    if portable_build:
        programs["portable"] = os.path.join(portable_build, "src", "batch", "calc-batch")
    with tempfile.TemporaryDirectory() as scratch:
        if callgrind:
            count_instructions(programs["calc-batch"], scratch)
            return
        cases = [case for case in inputs() if only is None or case.name in only]
        time_inputs(programs, cases, runs, scratch)
        if only is not None:
            return
        # Written in pieces: the run's peak counts the memory of this process
        # too, which the child shares until it starts the program.
        input_path = os.path.join(scratch, "tabs.tsv")
        with open(input_path, "wb") as tabs:
            for _ in range(HOSTILE_LINE // 1_000_000):
                tabs.write(b"\t" * 1_000_000)
        peak = peak_resident_bytes(programs["calc-batch"], input_path)
    print(f"calc-batch's peak resident memory on a line of {HOSTILE_LINE:,} tabs: {peak / 2**20:.1f} MiB, "
          f"{peak / HOSTILE_LINE:.2f} times the line")


if __name__ == "__main__":
    main()
