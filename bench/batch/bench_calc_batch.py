#!/usr/bin/python3
"""calc-batch end to end against the C library's stdio way of doing the same
work (stdio_batch), over 200,000 short random lines such as
".<TAB>mul<TAB>123.45<TAB>67.89", runs interleaved; then calc-batch's peak
memory on a hostile line of 100,000,000 tabs.

  bench/batch/bench_calc_batch.py [RUNS] [BUILD_DIR]

Both programs read the same file and write to a file. Prints the median wall
time of each, their ratio, and the write() calls each made (counted from this
process's /proc/self/io, which takes in the counts of the children it reaps)
against the output size in 64 KiB blocks."""
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

LINES = 200_000
BLOCK = 64 * 1024
HOSTILE_LINE = 100_000_000


def write_calls():
    with open("/proc/self/io") as io:
        return int(re.search(r"^syscw: (\d+)", io.read(), re.M).group(1))


def make_input(path):
    generator = random.Random(8)  # the same lines in every run of the benchmark
    operations = ("add", "sub", "mul", "div")

    def operand():
        return f"{generator.randrange(1, 1000)}.{generator.randrange(100):02d}"

    with open(path, "w") as lines:
        for _ in range(LINES):
            lines.write(f".\t{generator.choice(operations)}\t{operand()}\t{operand()}\n")


def one_run(program, input_path, output_path):
    with open(input_path, "rb") as source, open(output_path, "wb") as sink:
        calls = write_calls()
        started = time.perf_counter()
        subprocess.run([program], stdin=source, stdout=sink, check=True)
        elapsed = time.perf_counter() - started
        calls = write_calls() - calls
    return elapsed * 1000, calls


def check_output(name, path, first_field):
    with open(path, "rb") as output:
        lines = output.read().split(b"\n")
    if len(lines) != LINES + 1 or not all(line.startswith(first_field) for line in lines[:-1]):
        sys.exit(f"{name} did not answer every line with a result")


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


def main():
    arguments = sys.argv[1:]
    runs = int(arguments.pop(0)) if arguments and arguments[0].isdigit() else 10
    build = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build")
    subprocess.run(["cmake", "--build", build, "--target", "calc-batch", "stdio_batch"], check=True,
                   stdout=subprocess.DEVNULL)
    programs = {"calc-batch": os.path.join(build, "src", "batch", "calc-batch"),
                "stdio": os.path.join(build, "bench", "batch", "stdio_batch")}
    with tempfile.TemporaryDirectory() as scratch:
        input_path = os.path.join(scratch, "lines.tsv")
        output_path = os.path.join(scratch, "out.tsv")
        make_input(input_path)
        results = {name: ([], 0, 0) for name in programs}
        for name, program in programs.items():  # one warm-up each, not counted
            one_run(program, input_path, output_path)
            check_output(name, output_path, b"ok\t")
            _, calls = one_run(program, input_path, output_path)
            results[name] = ([], calls, os.path.getsize(output_path))
        for _ in range(runs):
            for name, program in programs.items():
                results[name][0].append(one_run(program, input_path, output_path)[0])
        # Written in pieces: the run's peak counts the memory of this process
        # too, which the child shares until it starts the program.
        with open(input_path, "wb") as tabs:
            for _ in range(HOSTILE_LINE // 1_000_000):
                tabs.write(b"\t" * 1_000_000)
        peak = peak_resident_bytes(programs["calc-batch"], input_path)
    print(f"{LINES} lines, {runs} runs each")
    print(f"{'program':<12} {'median (ms)':>12} {'min':>8} {'max':>8} {'write() calls':>14} {'output 64 KiB blocks':>21}")
    for name, (times, calls, size) in results.items():
        print(f"{name:<12} {statistics.median(times):>12.1f} {min(times):>8.1f} {max(times):>8.1f} "
              f"{calls:>14} {-(-size // BLOCK):>21}")
    ratio = statistics.median(results["stdio"][0]) / statistics.median(results["calc-batch"][0])
    print(f"calc-batch is {ratio:.2f}x as fast as the stdio way")
    print(f"calc-batch's peak resident memory on a line of {HOSTILE_LINE:,} tabs: {peak / 2**20:.1f} MiB, "
          f"{peak / HOSTILE_LINE:.2f} times the line")


if __name__ == "__main__":
    main()
