# Shared by ./play and ./check, which run in the project's folder.

# Installs those of the packages on standard input that are missing.
install_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Make sure that the equivalents of packages.txt are installed." >&2
        return 0
    fi
    while read -r package; do
        [[ -z $package || $package == '#'* ]] && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "Please install these packages first: apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    ninja -C "$2" "${@:3}"
}
