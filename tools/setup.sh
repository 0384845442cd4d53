# Shared by ./play and ./check, which source it from the top of the repository.

# Prints the packages of the given groups of tools/packages.txt that are not installed.
missing_packages() {
    local group package
    for group in "$@"; do
        for package in $(sed -n "/^\[$group\]/,/^\[/{/^[a-z0-9]/p}" tools/packages.txt); do
            [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || echo "$package"
        done
    done
}

install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    [[ -z ${QUORVIL_HAVE_PACKAGES:-} ]] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "Quorvil needs your system's counterparts of these Debian 12 packages: ${missing[*]}" >&2
        echo "Install them, then run this again with QUORVIL_HAVE_PACKAGES=1." >&2
        exit 1
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build <preset> <ON or OFF: whether the tests are wanted> [target]
build() {
    cmake --preset "$1" -DBUILD_TESTING="$2" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${3:-all}"
}
