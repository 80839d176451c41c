#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, when
# some are missing. Quiet when everything is there. Sourced by play and test.
# desktop-file-utils, appstream and man-db check the installed desktop entry,
# metainfo and man page in the tests; xvfb and xdotool drive the real window
# in its test.
WF_PACKAGES=(build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev libimgui-dev libpugixml-dev libstb-dev libcli11-dev
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev clang
  desktop-file-utils appstream man-db xvfb xdotool)

wf_install_deps() {
  local missing=()
  for p in "${WF_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# WF_JOBS caps the build and test jobs (a shared machine); default: every core.
wf_jobs() { echo "${WF_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
