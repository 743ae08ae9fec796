#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Fast when everything is present:
# it asks dpkg only, and runs apt-get (update once, then install) only for what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format git
    libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev nlohmann-json3-dev libcpp-httplib-dev libstb-dev
    libpixman-1-dev # the peer rasterizer bench
    fonts-dejavu-core fonts-droid-fallback
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
