#!/usr/bin/env bash
# The source folders form one-way layers: a folder includes only folders
# below it in this list (and itself).
set -u
src="$1/src"
order=(support state land management channel waterbodies output network input run release)
rank() { local i; for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
bad=0
for dir in "$src"/*/; do
  from=$(basename "$dir")
  rf=$(rank "$from")
  if [ "$rf" -lt 0 ]; then echo "folder src/$from is not in the layer list"; bad=1; continue; fi
  while IFS= read -r line; do
    file=${line%%:*}
    to=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<<"$line")
    [ -z "$to" ] && continue
    rt=$(rank "$to")
    if [ "$rt" -lt 0 ] || [ "$rt" -gt "$rf" ]; then
      echo "${file#"$1"/}: includes $to/, which is above $from/"
      bad=1
    fi
  done < <(grep -rn '#include "' "$dir" | sed 's/^\([^:]*\):[0-9]*:/\1:/')
done
exit $bad
