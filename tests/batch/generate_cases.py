#!/usr/bin/python3
"""Writes calc-batch input lines, the same ones for the same seed:
  generate_cases.py SEED COUNT > cases
COUNT cases over both separators and all four operations, with operands of
every kind the reading step meets: short and long mantissas, ties of the
15- and 18-digit roundings, exponents across the whole range and past it,
denormals, zeros of both signs, integers around 2^64, equal and opposite
pairs (cancellation), rejected texts, escapes, and the bytes a Windows text
mode would change (CR, Ctrl+Z, NUL, bytes above 127). Comment lines and CR LF
line ends are mixed in; no line is malformed, so every case is answered.
"""
import random
import sys

SPECIAL = [
    "0", "-0", "+0", "0.0", "1", "-1", "10", "0.1", "0.2", "0.3", "3", "7",
    "1e4932", "1.18973149535723e4932", "1.18973149535724e4932", "-1e4932",
    "3.36210314311209351e-4932", "3.6e-4951", "1e-4950", "1e-5000", "1e4999",
    "1e5000", "18446744073709551615", "18446744073709551616",
    "9223372036854775807", "999999999999999.5", "999999999999999499",
    "0.00009999999999999995", "0.0001", "1e15", "999999999999999", "1e-7",
    "123456789012345678901234567890", "2e-4931", "5e-324",
]

REJECTED = [
    "", " ", ".", ",", "e5", "1e", "-", "+", "--1", "+-1", "1.2.3", "1,2,3",
    "0x10", "1e+-5", "١", "∞", "nan", "inf", "1 2", "\\t1", "1_000", "e",
]

# Bytes that a Windows text mode reads or writes differently, others that
# stand for themselves (the surrogates are single bytes that are no UTF-8),
# and escapes.
ODD_BYTES = ["\r", "\x1a", "\x00", "\x7f", "\udcff", "\udc80", "é", "\\t", "\\n", "\\r", "\\0", "\\\\"]


def digits(rng, count, leading_zero_allowed=False):
    first = rng.choice("0123456789" if leading_zero_allowed else "123456789")
    return first + "".join(rng.choice("0123456789") for _ in range(count - 1))


def mantissa(rng, separator):
    kind = rng.random()
    if kind < 0.15:
        # A tie or a near-tie of the 16th digit.
        text = digits(rng, 15) + rng.choice(["5", "50", "49", "51", "4999", "5001"])
    elif kind < 0.25:
        # A tie or a near-tie of the 19th digit.
        text = digits(rng, 18) + rng.choice(["5", "50", "49", "51"])
    elif kind < 0.27:
        text = digits(rng, rng.randint(60, 400))
    else:
        text = digits(rng, rng.randint(1, 22))
    point = rng.randint(0, len(text))
    if rng.random() < 0.5:
        text = text[:point] + separator + text[point:]
    if rng.random() < 0.05:
        text = "0" * rng.randint(1, 30) + text
    return text


def exponent(rng):
    kind = rng.random()
    if kind < 0.5:
        return ""
    if kind < 0.8:
        value = rng.randint(-40, 40)
    elif kind < 0.95:
        value = rng.randint(-4960, 4960)
    else:
        value = rng.choice([4931, 4932, 4933, -4931, -4932, -4950, -4951, -4970, 4999, 5000])
    sign = "-" if value < 0 else rng.choice(["", "+"])
    return rng.choice("eE") + sign + str(abs(value))


def number(rng, separator):
    text = rng.choice(["", "", "", "-", "+"]) + mantissa(rng, separator) + exponent(rng)
    if rng.random() < 0.05:
        text = " " * rng.randint(1, 3) + text + " " * rng.randint(0, 3)
    return text


def spoiled(rng, text):
    at = rng.randint(0, len(text))
    return text[:at] + rng.choice(ODD_BYTES) + text[at:]


def operand(rng, separator):
    kind = rng.random()
    if kind < 0.1:
        return rng.choice(SPECIAL).replace(".", separator)
    if kind < 0.14:
        return rng.choice(REJECTED)
    if kind < 0.17:
        # The other separator, which the reading step rejects.
        return number(rng, "," if separator == "." else ".")
    if kind < 0.21:
        return spoiled(rng, number(rng, separator))
    return number(rng, separator)


def second_operand(rng, separator, first):
    kind = rng.random()
    if kind < 0.05:
        return first
    if kind < 0.08:
        return first[1:] if first.startswith("-") else "-" + first
    if kind < 0.12:
        return rng.choice(["0", "-0", "0" + separator + "0"])
    return operand(rng, separator)


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    out = sys.stdout.buffer
    for _ in range(count):
        if rng.random() < 0.02:
            out.write(b"# a comment\n")
        separator = rng.choice(".,")
        first = operand(rng, separator)
        second = second_operand(rng, separator, first)
        line = "\t".join([separator, rng.choice(["add", "sub", "mul", "div"]), first, second])
        out.write(line.encode("utf-8", "surrogateescape"))
        out.write(b"\r\n" if rng.random() < 0.1 else b"\n")


main()
