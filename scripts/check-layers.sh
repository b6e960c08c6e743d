#!/bin/sh
# Checks the includes of the code against the layer rules of docs/layers.txt. An include that
# crosses a denied edge fails unless an allow line names it; every rule carries its reason.
# Includes are written from the source root ("game/core/park.h"); one that is not (a name
# starting with "./" or "../", or one whose first folder is not a folder of the root) is taken
# from the including file's folder, as the compiler does.
#   scripts/check-layers.sh [ROOT [TABLE]]
# A line "ceiling FROM TO COUNT REASON" caps how many files of FROM may include TO headers
# ("!glob" in TO: not counted) through allow lines, so that the exceptions only shrink. Exit 0 when clean, 1 on a forbidden include or a ceiling
# passed, 2 on a table it cannot read. Allow lines that no include uses any more, and ceilings
# above the count, are reported without failing.
set -eu
root=${1:-$(dirname "$0")/..}
table=${2:-$root/docs/layers.txt}
shown=${2:-docs/layers.txt}
case "$table" in /*) ;; *) table=$(pwd)/$table ;; esac
cd "$root"
if [ ! -r "$table" ]; then
  echo "check-layers: cannot read the rules $table" >&2
  exit 2
fi
# The folders the rules speak of: the first folder of every "from" pattern.
folders=$(awk '$1 == "deny" || $1 == "allow" || $1 == "ceiling" { n = split($2, f, ","); for (i = 1; i <= n; i++) { sub(/\/.*/, "", f[i]); print f[i] } }' "$table" | LC_ALL=C sort -u)
existing=
for f in $folders; do
  [ -d "$f" ] && existing="$existing $f"
done
[ -n "$existing" ] || { echo "check-layers: none of the rules' folders is in $root" >&2; exit 2; }
# An include whose first folder is a folder of the root is written from the root.
tops=$(for d in */; do if [ -d "$d" ]; then echo "${d%/}"; fi; done)

# shellcheck disable=SC2086 # the folder list splits on purpose
find $existing -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inc' \) | LC_ALL=C sort |
  xargs grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' /dev/null |
  LC_ALL=C awk -v table="$table" -v shown="$shown" -v tops="$tops" '
# A glob of the rules as a regular expression: "*" within a folder, "**" across folders,
# "?" one character; a pattern ending in "/" is everything under that folder.
function glob_re(g,    re, i, c, n) {
  re = "^"
  n = length(g)
  for (i = 1; i <= n; i++) {
    c = substr(g, i, 1)
    if (c == "*") {
      if (substr(g, i + 1, 1) == "*") { re = re ".*"; i++ } else re = re "[^/]*"
    } else if (c == "?") re = re "[^/]"
    else if (index(".+()[]{}^$|\\", c) > 0) re = re "\\" c
    else re = re c
  }
  return substr(g, n) == "/" ? re : re "$"
}
# A path without "." and ".." parts ("" when it climbs out of the root).
function normal(p,    parts, out, n, k, i) {
  n = split(p, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (k == 0) return ""; k--; continue }
    out[++k] = parts[i]
  }
  p = ""
  for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
  return p
}
function matches(list, path,    n, i, pats) {
  n = split(list, pats, SUBSEP)
  for (i = 1; i <= n; i++)
    if (path ~ pats[i]) return 1
  return 0
}
BEGIN {
  nf = split(tops, fl, "\n")
  for (i = 1; i <= nf; i++) top[fl[i]] = 1
  bad_table = 0
  rules = 0
  ceilings = 0
  line_no = 0
  while ((getline line < table) > 0) {
    line_no++
    sub(/\r$/, "", line)
    if (line ~ /^[[:space:]]*(#|$)/) continue
    n = split(line, w, /[[:space:]]+/)
    start = w[1] == "" ? 2 : 1
    kind = w[start]; from = w[start + 1]; to = w[start + 2]
    if (kind == "ceiling") {
      if (from == "" || to == "" || w[start + 3] !~ /^[0-9]+$/ || n < start + 4) {
        printf "check-layers: %s:%d: not \"ceiling FROM TO COUNT REASON\": %s\n", shown, line_no, line > "/dev/stderr"
        bad_table = 1
        continue
      }
      ceilings++
      c_line[ceilings] = line_no
      c_max[ceilings] = w[start + 3] + 0
      c_count[ceilings] = 0
      np = split(from, pats, ",")
      c_from[ceilings] = ""
      for (i = 1; i <= np; i++) c_from[ceilings] = c_from[ceilings] (i > 1 ? SUBSEP : "") glob_re(pats[i])
      # TO may name headers it does not count: "!glob".
      np = split(to, pats, ",")
      c_to[ceilings] = ""; c_not[ceilings] = ""
      for (i = 1; i <= np; i++) {
        if (substr(pats[i], 1, 1) == "!")
          c_not[ceilings] = c_not[ceilings] (c_not[ceilings] != "" ? SUBSEP : "") glob_re(substr(pats[i], 2))
        else
          c_to[ceilings] = c_to[ceilings] (c_to[ceilings] != "" ? SUBSEP : "") glob_re(pats[i])
      }
      continue
    }
    if ((kind != "deny" && kind != "allow") || from == "" || to == "" || n < start + 3) {
      printf "check-layers: %s:%d: not \"deny|allow FROM TO REASON\": %s\n", shown, line_no, line > "/dev/stderr"
      bad_table = 1
      continue
    }
    reason = line
    sub(/^[[:space:]]*[^[:space:]]+[[:space:]]+[^[:space:]]+[[:space:]]+[^[:space:]]+[[:space:]]+/, "", reason)
    rules++
    r_kind[rules] = kind
    r_line[rules] = line_no
    r_reason[rules] = reason
    np = split(from, pats, ",")
    r_from[rules] = ""
    for (i = 1; i <= np; i++) r_from[rules] = r_from[rules] (i > 1 ? SUBSEP : "") glob_re(pats[i])
    np = split(to, pats, ",")
    r_to[rules] = ""
    for (i = 1; i <= np; i++) r_to[rules] = r_to[rules] (i > 1 ? SUBSEP : "") glob_re(pats[i])
    r_used[rules] = 0
  }
  close(table)
  if (bad_table) exit 2
  failures = 0
}
{
  # file:line:#include "header"
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  at = rest; sub(/:.*/, "", at)
  header = rest; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
  first = header; sub(/\/.*/, "", first)
  if (header !~ /^\.\.?\// && (first in top)) target = normal(header)
  else {
    dir = file; if (!sub(/\/[^\/]*$/, "", dir)) dir = ""
    target = normal(dir "/" header)
  }
  if (target == "") target = header
  denied = 0
  for (r = 1; r <= rules; r++)
    if (r_kind[r] == "deny" && matches(r_from[r], file) && matches(r_to[r], target)) { denied = r; break }
  if (!denied) next
  allowed = 0
  for (r = 1; r <= rules; r++)
    if (r_kind[r] == "allow" && matches(r_from[r], file) && matches(r_to[r], target)) { allowed = r; r_used[r]++ }
  if (allowed) {
    for (c = 1; c <= ceilings; c++)
      if (matches(c_from[c], file) && matches(c_to[c], target) && !(c_not[c] != "" && matches(c_not[c], target)) &&
          !((c, file) in c_seen)) {
        c_seen[c, file] = 1
        c_count[c]++
        if (c_count[c] > c_max[c])
          printf "%s:%s: includes \"%s\" through an allow line: more files than the ceiling of %s:%d (%d) do so\n", file, at, header, shown, c_line[c], c_max[c]
      }
    next
  }
  printf "%s:%s: includes \"%s\" across a denied edge: %s (%s:%d)\n", file, at, header, r_reason[denied], shown, r_line[denied]
  failures++
}
END {
  if (bad_table) exit 2
  for (r = 1; r <= rules; r++)
    if (r_kind[r] == "allow" && !r_used[r])
      printf "check-layers: %s:%d: no include uses this exception any more\n", shown, r_line[r]
  for (c = 1; c <= ceilings; c++) {
    if (c_count[c] > c_max[c]) {
      printf "check-layers: %s:%d: %d files include across the edge through allow lines, above the ceiling of %d; move the code behind the facade instead\n", shown, c_line[c], c_count[c], c_max[c]
      over++
    } else if (c_count[c] < c_max[c])
      printf "check-layers: %s:%d: %d files include across the edge through allow lines; lower the ceiling from %d to %d\n", shown, c_line[c], c_count[c], c_max[c], c_count[c]
  }
  if (failures > 0)
    printf "check-layers: %d forbidden include(s); move the code to the layer it belongs in, or add an allow line with its reason to %s\n", failures, shown
  if (failures > 0 || over > 0) exit 1
  print "check-layers: the includes keep the layers"
}'
