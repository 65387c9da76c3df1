# Installation folders that cannot be made, typed in as a user does: an
# unknown drive, a name with a character the file system refuses, a network
# path whose server does not answer, a file standing where the folder should
# be, and a path longer than a folder's may be. Each run logs EDirCreate for
# the folder, still fills the Windows directory and the Bin folder and
# registers the package, and leaves nothing else behind in the prefix.
NEEDS=(Install.exe)

# The prefix's files and folders, drive C and the device links (where a
# network path would land), each a line; the registry files change with
# every run and are left out.
prefix_listing() {
    (cd "$WINEPREFIX" && find drive_c dosdevices | LC_ALL=C sort)
}

scenario() {
    local dist='C:\Dist' win='C:\windows' bin5 long
    bin5=$(delphi_bin 5)
    seed_delphi 5
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
    echo 'a file of the user' >"$(unix_path 'C:\Blocked')"
    long="C:\\Programme\\$(printf 'a%.0s' $(seq 120))\\$(printf 'b%.0s' $(seq 120))"

    local folder
    for folder in 'Q:\Vocalith' 'C:\Programme\Bad|Name' '\\nohost\share\Vocalith' 'C:\Blocked' \
        'C:\Blocked\Vocalith' "$long"; do
        note "folder ${folder:0:60}"
        windows_files 3 4 5 | while IFS= read -r name; do rm -f "$(unix_path "$win\\$name")"; done
        bin_files 5 | while IFS= read -r name; do rm -f "$(unix_path "$bin5\\$name")"; done
        prefix_listing >"$SCENARIO_DIR/before.txt"

        start_program "$dist" Install.exe
        type_folder "$folder"
        continue_run 'Installation completed.'
        after_run_expect
        {
            printf '%s\n' 'Status of installation:' '' "Error: Directory '$folder' could not be created."
            windows_files 3 4 5 | copied_lines "$win"
            bin_files 5 | copied_lines "$bin5"
            printf '%s\n' "Package 'OstrellVocalith50Design.bpl' registered to Delphi." '' 'Finished.'
        } >"$SCENARIO_DIR/want.txt"
        log_expect "$SCENARIO_DIR/want.txt"
        close_program

        windows_files 3 4 5 | files_expect_copied "$dist" "$win"
        bin_files 5 | files_expect_copied "$dist" "$bin5"
        windows_files 3 4 5 | while IFS= read -r name; do rm -f "$(unix_path "$win\\$name")"; done
        bin_files 5 | while IFS= read -r name; do rm -f "$(unix_path "$bin5\\$name")"; done
        prefix_listing >"$SCENARIO_DIR/after.txt"
        diff -u "$SCENARIO_DIR/before.txt" "$SCENARIO_DIR/after.txt" >&2 ||
            fail "the run changed the prefix outside its targets (- before, + after)"
    done
    [ "$(cat "$(unix_path 'C:\Blocked')")" = 'a file of the user' ] || fail "C:\\Blocked was changed"
}
