#!/usr/bin/env bash
# Builds the Debian package of the program: a release build without tests or
# benchmarks in build-package/, packed by cpack. Prints the package's path.
# Install it with:  sudo apt install ./build-package/manning-calculator_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# shellcheck source=tools/install_packages.sh
source tools/install_packages.sh

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCALC_BUILD_TESTS=OFF -DCALC_BUILD_BENCHMARKS=OFF
cmake --build build-package
(cd build-package && cpack -G DEB)
ls "$PWD"/build-package/manning-calculator_*.deb
