-- Every request on a connection of its own, as Halvane's clients make them (HTTP/1.0, no keep-alive);
-- the figures are printed as one line of key=value pairs for bench/run to read.
wrk.headers["Connection"] = "close"

function done(summary, latency, requests)
    local e = summary.errors
    io.write(string.format(
        "HVBENCH requests=%d bytes=%d duration_us=%d p50_us=%d p99_us=%d connect=%d read=%d write=%d status=%d timeout=%d\n",
        summary.requests, summary.bytes, summary.duration,
        latency:percentile(50.0), latency:percentile(99.0),
        e.connect, e.read, e.write, e.status, e.timeout))
end
