# Install.exe carries what Windows and security scanners read of a program:
# its version resource and a manifest that asks for the highest available
# execution level and names the supported systems; the program starts with
# it. It is one file of at most 1 MiB.
NEEDS=(Install.exe)

scenario() {
    seed_delphi 5
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"
    local exe='C:\Dist\Install.exe'
    local size
    size=$(stat -c %s "$(unix_path "$exe")")
    note "Install.exe is $size bytes"
    [ "$size" -le 1048576 ] || fail "Install.exe is $size bytes, more than 1 MiB"
    local name want got
    while IFS='|' read -r name want; do
        got=$(robot version-value "$exe" "$name" | tr -d '\r') || fail "no version value $name"
        [ "$got" = "$want" ] || fail "version value $name: expected '$want', got '$got'"
    done <<'VALUES'
CompanyName|Ostrell
ProductName|Vocalith
FileDescription|Ostrell Vocalith Setup
FileVersion|3.0.0.0
ProductVersion|3.0.0.0
OriginalFilename|Install.exe
VALUES
    local manifest=$SCENARIO_DIR/manifest.xml
    robot manifest "$exe" >"$manifest" || fail "no manifest"
    grep -q '<requestedExecutionLevel level="highestAvailable" uiAccess="false"/>' "$manifest" ||
        fail "the manifest asks for no highestAvailable level"
    grep -q '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' "$manifest" ||
        fail "the manifest names no current Windows"
    # The program starts with its manifest and works.
    start_program 'C:\Dist' Install.exe
    robot window class=TVocalithInstallForm exe=Install.exe :: expect-text LabelLang 'Language:'
    close_program
}
