# Sourced by scripts/play and scripts/test: the job limit for the build and the tests.
# `-j N` (or `-jN`, `--jobs N`) as the first arguments, else $HULLCRAFT_JOBS, else the machine's cores.
# Sets `jobs` and leaves the remaining arguments in `rest`.
jobs="${HULLCRAFT_JOBS:-}"
rest=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j|--jobs)
      [ $# -ge 2 ] || { echo "$0: $1 needs a number" >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --jobs=*) jobs="${1#--jobs=}"; shift ;;
    *) break ;;
  esac
done
rest=("$@")
if [ -z "$jobs" ]; then
  jobs=$(nproc 2>/dev/null || echo 2)
fi
case "$jobs" in
  ''|*[!0-9]*|0) echo "$0: the job limit must be a positive number, got '$jobs'" >&2; exit 2 ;;
esac
