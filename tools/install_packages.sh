#!/usr/bin/env bash
# Installs whichever of the Debian packages in tools/packages.txt are missing,
# as root or through sudo. Sourced by tools/setup.sh and tools/package.sh,
# from the repository's root.
set -euo pipefail

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
while read -r pkg; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$pkg")
done < <(sed 's/#.*//' tools/packages.txt | tr -s ' \t' '\n' | grep -v '^$')

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
