#!/usr/bin/env bash
# Fails when an include points up the layers, a library is used outside its folder, or headers include each other in a
# circle.
set -uo pipefail
cd "$(dirname "$0")/../src"
status=0

complain() {
    [[ -z $2 ]] && return
    printf '%s:\n%s\n' "$1" "$2" >&2
    status=1
}

below() {
    complain "$1 must not include $2" "$(grep -rsnE "#include \"($2)/" $1)"
}
below engine 'core|player|match|combat|ui|tutorial|app'
below core 'player|match|combat|ui|tutorial|app'
below player 'match|combat|ui|tutorial|app'
below 'match combat ui' 'tutorial|app'
below tutorial app

only_in() {
    complain "only $1 may include $2" "$(grep -rnE "#include <($2)" . | grep -vE "^\./($1)/")"
}
only_in engine/platform 'SDL'
only_in 'engine/(render|platform|xr)' 'epoxy'
only_in engine/xr 'openxr'
only_in engine/physics 'bt|Bullet|LinearMath'
only_in engine/navigation 'Recast|Detour'
only_in engine/audio 'AL/|al[a-z]*\.h|sndfile'
only_in engine/text 'ft2build|freetype|linebreak'
only_in engine/assets 'yaml-cpp'
only_in engine/store 'sqlite3'
only_in engine/base 'spdlog'
only_in core/save 'nlohmann|openssl'

includes=$(grep -r --include='*.h' '^#include "' | sed -E 's/:#include "([^"]*)".*/ \1/')
complain "headers include each other in a circle" "$(tsort <<<"$includes" 2>&1 >/dev/null)"
exit $status
