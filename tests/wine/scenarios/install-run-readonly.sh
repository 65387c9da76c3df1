# Read-only files and a file of the user's: an install copies over a
# read-only earlier copy (as root under Wine) and leaves the copy with normal
# attributes; an uninstall clears the read-only attribute, deletes the file
# and logs it, and then cannot remove the folder that still holds the user's
# own file, which stays.
NEEDS=(Install.exe)

# attributes_of 'C:\file': the attribute letters attrib shows, blanks removed.
attributes_of() {
    local line
    line=$(wine cmd /c attrib "$1" | tr -d '\r' | awk -v path="$1" '
        { i = index(toupper($0), toupper(path)) }
        i { print substr($0, 1, i - 1); found = 1 }
        END { exit found ? 0 : 1 }') || fail "attrib does not show $1"
    echo "${line// /}"
}

set_read_only() {
    wine cmd /c attrib +r "$1" >/dev/null
    local attributes
    attributes=$(attributes_of "$1") || exit 1
    [[ "$attributes" == *R* ]] || fail "$1 could not be made read-only"
}

scenario() {
    local dist='C:\Dist' folder='C:\Programme\Ostrell Vocalith' win='C:\windows' bin
    bin=$(delphi_bin 5)
    seed_delphi 5
    reg_apply
    make_distribution "$dist" Install.exe "${DELPHI5_DISTRIBUTION[@]}"
    bash "$WINE_HARNESS_DIR/make-distribution.sh" "$(unix_path "$folder")" ReadMeEng.txt 'My notes.txt'
    bash "$WINE_HARNESS_DIR/make-distribution.sh" "$(unix_path "$bin")" OstrellVocalith50.bpl
    echo 'an earlier read-me' >"$(unix_path "$folder\\ReadMeEng.txt")"
    set_read_only "$folder\\ReadMeEng.txt"
    set_read_only "$bin\\OstrellVocalith50.bpl"

    note "install over read-only copies"
    start_program "$dist" Install.exe
    continue_run 'Installation completed.'
    local want=$SCENARIO_DIR/want.txt
    {
        printf '%s\n' 'Status of installation:' '' "Directory '$folder' already exists."
        folder_files 5 | copied_lines "$folder"
        windows_files 5 | copied_lines "$win"
        bin_files 5 | copied_lines "$bin"
        printf '%s\n' "Package 'OstrellVocalith50Design.bpl' registered to Delphi." '' 'Finished.'
    } >"$want"
    log_expect "$want"
    folder_files 5 | files_expect_copied "$dist" "$folder"
    bin_files 5 | files_expect_copied "$dist" "$bin"
    local file attributes
    for file in "$folder\\ReadMeEng.txt" "$bin\\OstrellVocalith50.bpl"; do
        attributes=$(attributes_of "$file") || exit 1
        [[ "$attributes" != *R* ]] || fail "$file is still read-only after the copy: $attributes"
    done
    close_program

    note "uninstall: read-only copies deleted, the user's file keeps the folder"
    set_read_only "$folder\\Demo.zip"
    set_read_only "$bin\\OstrellVocalithGer.hlp"
    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: click BtnUninstall :: expect-check BtnUninstall 1
    continue_run 'Deinstallation completed.'
    {
        printf '%s\n' 'Status of uninstallation:' ''
        folder_files 5 | deleted_lines "$folder"
        echo "Error: Directory '$folder' could not be deleted."
        windows_files 5 | deleted_lines "$win"
        bin_files 5 | deleted_lines "$bin"
        printf '%s\n' '' 'Finished.'
    } >"$want"
    log_expect "$want"
    folder_files 5 | files_expect_gone "$folder"
    bin_files 5 | files_expect_gone "$bin"
    file_expect "$folder\\My notes.txt" $'Placeholder for My notes.txt, laid out by the test harness.\r'
    close_program
}
