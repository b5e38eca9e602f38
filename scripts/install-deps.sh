#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the tools need.
# Idempotent: packages already present are left as they are. Run as root (or with sudo).
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev clang-format
  # engine libraries
  libglm-dev libbullet-dev librecast-dev nlohmann-json3-dev libtsl-ordered-map-dev
  libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libtweeny-dev
  libfmt-dev libspdlog-dev libsdl2-dev libgl-dev
  # the window's text (a font and its rasteriser) and screenshots
  libfreetype-dev fonts-dejavu-core libpng-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libssl-dev
  # the window's e2e test and bench run on a virtual display; python3 checks the pictures
  xvfb python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
