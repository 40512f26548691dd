#!/usr/bin/python3
"""An input whose connection is reset after some lines: the lines and the
reset wait together in a socket, so a reader never finds it empty, and its
read after the lines fails with "Connection reset by peer".
  reset_input.py COUNT COMMAND [ARGUMENT...]
      runs COMMAND with such an input after COUNT lines `.<TAB>add<TAB>N<TAB>1`
      (N from 0), and exits with its exit code"""
import socket
import struct
import subprocess
import sys

DEADLINE = 120  # seconds for the command, which may run under Wine


def line(first, second):
    return b".\tadd\t%d\t%d\n" % (first, second)


def reset_after(count):
    """The receiving end of a connection that holds `count` lines and then its reset."""
    listener = socket.create_server(("127.0.0.1", 0))
    sender = socket.create_connection(listener.getsockname())
    receiver, _ = listener.accept()
    listener.close()
    sender.sendall(b"".join(line(n, 1) for n in range(count)))
    # Closed with a zero linger time, a connection is reset rather than ended.
    sender.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sender.close()
    return receiver


if __name__ == "__main__":
    with reset_after(int(sys.argv[1])) as receiver:
        sys.exit(subprocess.run(sys.argv[2:], stdin=receiver, timeout=DEADLINE).returncode)
