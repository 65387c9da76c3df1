# A drive that fills up during the run: the installation folder lies on a
# 2 MiB drive that holds an earlier, good installation, and the distribution's
# Demo.zip (3 MiB) and Demo.exe (1.5 MiB) do not fit beside it. Their copies
# fail and are logged as such, the earlier files stay byte for byte, no
# partial or temporary file is left, and the files that fit are copied; the
# run ends with its box. The drive is a tmpfs mounted for the scenario, which
# needs root; without it the scenario is skipped.
NEEDS=(Install.exe)

DRIVE_DIR=""

# s_path 'S:\file': the file on the small drive.
s_path() {
    local rest=${1:3}
    echo "$DRIVE_DIR/${rest//\\//}"
}

mount_small_drive() {
    [ "$(id -u)" = 0 ] || skip "mounting a 2 MiB tmpfs for drive S: needs root"
    DRIVE_DIR=$(mktemp -d "$WINE_RUN_DIR/drive-s.XXXXXX")
    if ! mount -t tmpfs -o size=2m tmpfs "$DRIVE_DIR" 2>"$SCENARIO_DIR/mount.txt"; then
        rmdir "$DRIVE_DIR"
        skip "a 2 MiB tmpfs cannot be mounted here: $(cat "$SCENARIO_DIR/mount.txt")"
    fi
    # Unmounted at the end, also when the scenario fails: after the Wine
    # processes are ended, which may hold files there until then.
    AFTER_SCENARIO='umount "$DRIVE_DIR" || umount -l "$DRIVE_DIR"; rmdir "$DRIVE_DIR"'
    ln -sfn "$DRIVE_DIR" "$WINEPREFIX/dosdevices/s:"
}

scenario() {
    mount_small_drive
    local dist='C:\Dist' folder='S:\Vocalith' win='C:\windows' bin
    bin=$(delphi_bin 5)
    seed_delphi 5
    reg_apply
    make_distribution "$dist" Install.exe "${DELPHI5_DISTRIBUTION[@]}"
    head -c $((3 << 20)) /dev/urandom >"$(unix_path "$dist\\Demo.zip")"
    head -c $((3 << 19)) /dev/urandom >"$(unix_path "$dist\\Demo.exe")"

    # The earlier installation: every file of the folder, Demo.zip of 768 KiB.
    local earlier=$SCENARIO_DIR/earlier
    local own=()
    mapfile -t own < <(folder_files 5)
    bash "$WINE_HARNESS_DIR/make-distribution.sh" "$(s_path "$folder")" "${own[@]}"
    head -c $((768 << 10)) /dev/urandom >"$(s_path "$folder\\Demo.zip")"
    cp -a "$(s_path "$folder")" "$earlier"
    df -k "$DRIVE_DIR" | tail -n1

    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: idle :: expect-check BtnD5Dir 1
    type_folder "$folder"
    continue_run 'Installation completed.'
    local want=$SCENARIO_DIR/want.txt
    {
        printf '%s\n' 'Status of installation:' '' "Directory '$folder' already exists."
        folder_files 5 | copied_lines "$folder" |
            sed -E "s/^File '(Demo\.zip|Demo\.exe)' copied to '(.*)'\.$/Error: File '\1' could not be copied to '\2'./"
        windows_files 5 | copied_lines "$win"
        bin_files 5 | copied_lines "$bin"
        printf '%s\n' "Package 'OstrellVocalith50Design.bpl' registered to Delphi." '' 'Finished.'
    } >"$want"
    [ "$(grep -c 'could not be copied' "$want")" = 2 ] || fail "the expected log holds not two failed copies"
    log_expect "$want"
    close_program

    # The folder holds its files and nothing else; what failed is the earlier file.
    diff -u <(folder_files 5 | sort) <(ls -A "$(s_path "$folder")" | sort) >&2 ||
        fail "the folder holds other files than its own (- expected, + found)"
    [ "$(ls -A "$DRIVE_DIR")" = Vocalith ] || fail "the drive holds more than the folder: $(ls -A "$DRIVE_DIR")"
    folder_files 5 | while IFS= read -r name; do
        case "$name" in
            Demo.zip | Demo.exe) cmp -s "$earlier/$name" "$(s_path "$folder\\$name")" ||
                fail "the earlier $name was changed" ;;
            *) cmp -s "$(unix_path "$dist\\$name")" "$(s_path "$folder\\$name")" ||
                fail "$name is not a copy of the distribution's" ;;
        esac
    done
    bin_files 5 | files_expect_copied "$dist" "$bin"
}
