# Sourced by run.sh and test.sh: installs the Debian packages the build needs
# when any of them is missing (as root, or through sudo).
TURNORA_PACKAGES="cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev wx3.2-i18n libcairo2-dev xvfb xauth fonts-dejavu-core fonts-liberation xdg-utils zip"

turnora_install_deps() {
  local missing=()
  local p
  for p in $TURNORA_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
