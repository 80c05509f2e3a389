# Sourced by the end-to-end scripts: a temporary folder $tmp removed at exit,
# fail() with the logs, and start_xvfb, which sets DISPLAY. The scripts set
# app_pid to their program's process so the cleanup ends it.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarvik-e2e.XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$app_pid" ] && wait "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in xvfb.log app.log; do
    [ -s "$tmp/$log" ] && { echo "--- $log" >&2; tail -n 20 "$tmp/$log" >&2; }
  done
  exit 1
}

need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
  done
}

# Xvfb picks a free display and writes its number once it accepts clients.
start_xvfb() {
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
    3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
  done
  [ -s "$tmp/display" ] || fail "Xvfb gave no display"
  export DISPLAY=":$(head -n1 "$tmp/display")"
}
