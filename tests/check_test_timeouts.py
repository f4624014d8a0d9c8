#!/usr/bin/python3
"""Holds every test that ctest lists in BUILD to a timeout of its own, the check's own included,
so that a test that hangs fails within its kind's time instead of ctest's default of 25 minutes.

Usage: check_test_timeouts.py CTEST BUILD
"""
import json
import subprocess
import sys


def has_timeout(test):
    return any(p["name"] == "TIMEOUT" and p["value"] > 0 for p in test.get("properties", []))


def main(ctest, build):
    listing = subprocess.run([ctest, "--show-only=json-v1", "--test-dir", build], capture_output=True, text=True)
    if listing.returncode != 0:
        print("ctest --show-only failed with %d:\n%s" % (listing.returncode, listing.stderr))
        return 1
    tests = json.loads(listing.stdout)["tests"]
    if not tests:
        print("ctest lists no tests in " + build)
        return 1
    unbounded = [test["name"] for test in tests if not has_timeout(test)]
    for name in unbounded:
        print(name + ": no TIMEOUT")
    if unbounded:
        print("%d of %d tests have no timeout" % (len(unbounded), len(tests)))
        return 1
    print("%d tests, each with a timeout" % len(tests))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
