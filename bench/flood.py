#!/usr/bin/python3
"""Floods a Halvane server with strangers' heads of bare "authorization:" lines until stopped, and prints
how it was answered as one JSON line on standard output.

Each of --connections threads sends, again and again, a GET whose head is 64 KiB of "authorization:"
lines (up to the most the server reads of a head), from one of --addresses source
addresses new to the server (index --first on: 127.x.y.z), and reads the answer to the server's close.
Every such line once cost a synchronous trip to the window; the measure is what that does to an allowed
client's download meanwhile. At most 8 connections per address and 50 in all are let in for addresses
that are not allowed, so 6 addresses of 8 connections each stay within both. Runs inside the server's
network namespace (bench.py starts it with `ip netns exec`); ends on SIGINT or SIGTERM, or after --bound
seconds.
"""

import argparse
import json
import signal
import socket
import struct
import threading
import time

HEAD_MOST = 65535
LINE = b"authorization:\r\n"


def address(index):
    return socket.inet_ntoa(struct.pack("!I", (127 << 24) + index))


def head():
    """A whole head of just under 64 KiB, so that the server reads all of it and answers at once."""
    start = b"GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n"
    count = (HEAD_MOST - len(start) - 2) // len(LINE)
    return start + LINE * count + b"\r\n"


def worker(source, port, request, stop, tally, lock):
    while not stop.is_set():
        kind = "error"
        try:
            with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
                s.settimeout(10)
                s.bind((source, 0))
                s.connect(("127.0.0.1", port))
                s.sendall(request)
                answer = bytearray()
                while len(answer) < 65536:
                    chunk = s.recv(65536)
                    if not chunk:
                        break
                    answer += chunk
            if answer.startswith(b"HTTP/1.0 401 "):
                kind = "challenges"
            elif answer.startswith(b"too many connections"):
                kind = "busy"
            else:
                kind = "other"
        except OSError:
            pass
        with lock:
            tally[kind] = tally.get(kind, 0) + 1


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--port", type=int, default=80)
    ap.add_argument("--first", type=int, required=True, help="index of the first source address: 2 is 127.0.0.2")
    ap.add_argument("--addresses", type=int, default=6)
    ap.add_argument("--connections", type=int, default=48)
    ap.add_argument("--bound", type=float, default=300, help="seconds after which it ends by itself")
    args = ap.parse_args()
    if not 1 <= args.addresses <= 1000 or not 1 <= args.connections <= 1000 or not 0 < args.bound <= 3600:
        ap.error("addresses and connections 1..1000, bound up to an hour")
    if not 2 <= args.first or args.first + args.addresses >= 1 << 24:
        ap.error("the addresses must stay within 127.0.0.2..127.255.255.254")

    stop = threading.Event()
    for sig in (signal.SIGINT, signal.SIGTERM):
        signal.signal(sig, lambda *_: stop.set())
    tally, lock = {}, threading.Lock()
    request = head()
    started = time.monotonic()
    threads = [threading.Thread(target=worker, daemon=True,
                                args=(address(args.first + i % args.addresses), args.port, request, stop, tally,
                                      lock))
               for i in range(args.connections)]
    for t in threads:
        t.start()
    stop.wait(args.bound)
    stop.set()
    for t in threads:
        t.join(15)
    tally["seconds"] = time.monotonic() - started
    print(json.dumps(tally), flush=True)


if __name__ == "__main__":
    main()
