# The program's own folder reached by another way, a link to it, typed in as
# the installation folder: neither an install nor an uninstall touches it, and
# no line is written for it; the other targets are handled as ever.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Vocalith Setup' alias='C:\Setup Link' win='C:\windows' bin5 name
    bin5=$(delphi_bin 5)
    seed_delphi 5
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
    ln -s "$(unix_path "$dist")" "$(unix_path "$alias")"
    local before=$SCENARIO_DIR/before.txt after=$SCENARIO_DIR/after.txt
    (cd "$(unix_path "$dist")" && md5sum ./*) >"$before"

    local mode
    for mode in install uninstall; do
        note "$mode through $alias"
        start_program "$dist" Install.exe
        type_folder "$alias"
        if [ "$mode" = install ]; then
            continue_run 'Installation completed.'
            {
                printf '%s\n' 'Status of installation:' ''
                windows_files 3 4 5 | copied_lines "$win"
                bin_files 5 | copied_lines "$bin5"
                printf '%s\n' "Package 'OstrellVocalith50Design.bpl' registered to Delphi." '' 'Finished.'
            } >"$SCENARIO_DIR/want.txt"
        else
            robot window "${INSTALL_WINDOW[@]}" :: click BtnUninstall
            continue_run 'Deinstallation completed.'
            {
                printf '%s\n' 'Status of uninstallation:' ''
                windows_files 3 4 5 | deleted_lines "$win"
                bin_files 5 | deleted_lines "$bin5"
                printf '%s\n' '' 'Finished.'
            } >"$SCENARIO_DIR/want.txt"
        fi
        log_expect "$SCENARIO_DIR/want.txt"
        close_program
        (cd "$(unix_path "$dist")" && md5sum ./*) >"$after"
        diff -u "$before" "$after" >&2 || fail "the distribution changed (- before, + after)"
        [ -L "$(unix_path "$alias")" ] || fail "the link to the distribution is gone"
    done
}
