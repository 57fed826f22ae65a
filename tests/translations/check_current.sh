#!/usr/bin/env bash
# The translation files hold every text of the sources, and no text the sources no longer have:
# lupdate, run over the sources into copies of them, changes nothing. A new text fails here until
# "cmake --build <build> --target update_translations" takes it in and it is translated.
set -euo pipefail
source_dir=$1
lupdate=$2
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
cp "$source_dir"/translations/*.ts "$copies"/
folders=()
for folder in widgets preview records kinds contacts backups merge stats app; do
    folders+=("$source_dir/src/$folder")
done
"$lupdate" -silent -no-obsolete -locations none "${folders[@]}" \
    -ts "$copies/stadovar_sk.ts" "$copies/stadovar_en.ts"
"$lupdate" -silent -pluralonly -no-obsolete -locations none "${folders[@]}" \
    -ts "$copies/stadovar_cs.ts"
status=0
for file in "$source_dir"/translations/*.ts; do
    if ! diff -u "$file" "$copies/${file##*/}"; then
        echo "${file##*/} is behind the sources: run the target update_translations and translate" >&2
        status=1
    fi
done
exit $status
