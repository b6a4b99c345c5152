#!/usr/bin/python3
"""Knocks on a Halvane server the way the browsers of new clients do, one knock after another, and prints
the times as one JSON line on standard output.

A knock is the two requests a browser makes for an address that is not allowed: a plain GET, which the
server answers at once with the challenge (401), then the same GET with the Basic credentials the person
typed, which it answers with the waiting page (200) only once the window has put the asker into its user
list. The second is the one the window can make late; the first is timed too, as the server's own
latency beside it.

Every knock comes from an address of its own, 127.x.y.z from index --first on: the whole of 127/8 is
local on loopback, and a new address is what gets a new row in the window. Runs inside the server's
network namespace (bench.py starts it with `ip netns exec`).
"""

import argparse
import base64
import json
import socket
import struct
import time

# The answers are a few hundred bytes; an allowed address would get a link list, still small. A cap keeps
# a server that sends on and on from holding the knock longer than its bound.
MOST_BYTES = 1 << 20


def address(index):
    return socket.inet_ntoa(struct.pack("!I", (127 << 24) + index))


def read_to_close(s, deadline):
    """What the connected socket `s` receives until the server closes it, at most MOST_BYTES; socket.timeout
    (an OSError) once `deadline` (time.monotonic()) has passed."""
    answer = bytearray()
    while len(answer) < MOST_BYTES:
        s.settimeout(max(0.001, deadline - time.monotonic()))
        chunk = s.recv(65536)
        if not chunk:
            break
        answer += chunk
    return bytes(answer)


def fetch(source, port, request, timeout):
    """Sends `request` from `source` to 127.0.0.1:`port` and reads the answer to the server's close; returns
    (milliseconds from the request's first byte sent to the answer's end, the answer)."""
    deadline = time.monotonic() + timeout
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.settimeout(timeout)
        s.bind((source, 0))
        s.connect(("127.0.0.1", port))
        start = time.perf_counter()
        s.sendall(request)
        answer = read_to_close(s, deadline)
        return (time.perf_counter() - start) * 1000, answer


def first_line(answer):
    return answer.split(b"\r\n", 1)[0].decode("latin-1") or "no answer"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--port", type=int, default=80)
    ap.add_argument("--first", type=int, required=True, help="index of the first source address: 2 is 127.0.0.2")
    ap.add_argument("--count", type=int, required=True)
    ap.add_argument("--pause-ms", type=float, default=30, help="between an answer and the next knock")
    ap.add_argument("--timeout", type=float, default=30, help="seconds one request may take")
    args = ap.parse_args()
    if not 2 <= args.first or args.first + args.count >= 1 << 24 or not 1 <= args.count <= 100000:
        ap.error("the addresses must stay within 127.0.0.2..127.255.255.254")

    out = {"challenge_ms": [], "waiting_ms": [], "errors": []}
    for index in range(args.first, args.first + args.count):
        source = address(index)
        plain = b"GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n"
        credentials = base64.b64encode(f"knock{index}:bench".encode())
        try:
            ms, answer = fetch(source, args.port, plain + b"\r\n", args.timeout)
            if answer.startswith(b"HTTP/1.0 401 "):
                out["challenge_ms"].append(ms)
            else:
                out["errors"].append(f"{source} without credentials: {first_line(answer)}")
            ms, answer = fetch(source, args.port, plain + b"Authorization: Basic " + credentials + b"\r\n\r\n",
                               args.timeout)
            # The waiting page names the asker's address; a link list or a busy answer does not.
            if answer.startswith(b"HTTP/1.0 200 ") and source.encode() in answer:
                out["waiting_ms"].append(ms)
            else:
                out["errors"].append(f"{source} with credentials: {first_line(answer)}")
        except OSError as e:
            out["errors"].append(f"{source}: {e}")
        time.sleep(args.pause_ms / 1000)
    print(json.dumps(out), flush=True)


if __name__ == "__main__":
    main()
