"""The test's own Orca, one that leaves every other Orca alone.

Orca's launcher counts as "another Orca" every process of the user named
orca (pgrep -u UID -x orca), refuses to start beside one and, with
--replace, kills them all: the user's own screen reader among them. Here the
launcher's code runs with that check narrowed to this D-Bus session, its
killing replaced by a refusal, and the process named apart from a real Orca,
so the user's screen reader neither stops nor is kept from starting.

  python3 private_orca.py --check           exit 77 if this cannot be done
  python3 private_orca.py DEBUG_FILE PREFS  Orca, its debug file line-buffered
"""
import builtins
import os
import sys

LAUNCHER = "/usr/bin/orca"
NAME = "orca-tarvik"  # pgrep -x orca does not match it
SKIP = 77
NEEDED = ("main", "otherOrcas", "cleanup", "setProcessName")


def launcher_namespace():
    """The launcher's functions, its main() not run."""
    namespace = {"__name__": "orca_launcher", "__file__": LAUNCHER}
    with builtins.open(LAUNCHER) as source:
        exec(compile(source.read(), LAUNCHER, "exec"), namespace)
    return namespace


def same_session_orcas():
    """Other Orcas of this D-Bus session: only those could share its bus."""
    bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with builtins.open(f"/proc/{entry}/comm", "rb") as comm:
                if comm.read().strip() != NAME.encode():
                    continue
            with builtins.open(f"/proc/{entry}/environ", "rb") as env:
                if b"DBUS_SESSION_BUS_ADDRESS=" + bus in env.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            continue
    return found


def refuse_cleanup(_signal):
    raise SystemExit("the test's Orca stops no other process")


def main():
    try:
        namespace = launcher_namespace()
    except Exception as error:  # a launcher of another shape
        print(f"cannot read {LAUNCHER}: {error}")
        return SKIP
    missing = [name for name in NEEDED if not callable(namespace.get(name))]
    if missing:
        print(f"{LAUNCHER} has no {', '.join(missing)}: its own instance check cannot be narrowed")
        return SKIP
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session of the test's own")
        return SKIP
    if sys.argv[1:] == ["--check"]:
        return 0

    debug_file, prefs = sys.argv[1], sys.argv[2]
    plain_open = builtins.open

    # Block-buffered, a spoken line would wait in the debug file for more output.
    def line_buffered(path, mode="r", *args, **kwargs):
        if path == debug_file and "w" in mode:
            return plain_open(path, mode, buffering=1)
        return plain_open(path, mode, *args, **kwargs)

    builtins.open = line_buffered
    launcher_set_name = namespace["setProcessName"]
    namespace["setProcessName"] = lambda _name: launcher_set_name(NAME)
    namespace["otherOrcas"] = same_session_orcas
    namespace["cleanup"] = refuse_cleanup
    sys.argv = [LAUNCHER, "--disable", "braille,braille-monitor",
                "-u", prefs, "--debug-file", debug_file]
    return namespace["main"]()


if __name__ == "__main__":
    sys.exit(main())
