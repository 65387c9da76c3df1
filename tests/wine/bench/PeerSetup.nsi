; The peer installer of the benchmark (scripts/bench.sh): the setup program's
; job done the way an NSIS installer does it, to compare start-up and the
; whole job against.
;
; At start-up it makes the same detection as Install.exe: the three
; design-time packages next to it, the Windows directory and the three
; Delphi keys. Its first page shows the installation folder; "Install" then
; copies the same files from its own folder into the same targets, with a
; detail line each, registers the design-time packages with the same
; registry values, and ends with the same box.
;
;   makensis -DOUT=PeerSetup.exe -DFOLDER='C:\Program Files\...' PeerSetup.nsi

Unicode true
Name "Ostrell Vocalith"
Caption "Setup"
OutFile "${OUT}"
InstallDir "${FOLDER}"
RequestExecutionLevel user
ShowInstDetails show
XPStyle on

!include LogicLib.nsh
!include FileFunc.nsh

Page directory
Page instfiles

Var Found3
Var Found4
Var Found5
Var Bin3
Var Bin4
Var Bin5

; DETECT VERSION VALUE EXT: the design-time package next to the installer, and
; the Bin folder of the IDE that the version's key names.
!macro DETECT VERSION VALUE EXT
    StrCpy $Found${VERSION} ""
    StrCpy $Bin${VERSION} ""
    ${If} ${FileExists} "$EXEDIR\OstrellVocalith${VERSION}0Design.${EXT}"
        StrCpy $Found${VERSION} 1
        ReadRegStr $0 HKLM "Software\Borland\Delphi\${VERSION}.0" "${VALUE}"
        ${If} $0 != ""
            ${GetParent} $0 $Bin${VERSION}
        ${EndIf}
    ${EndIf}
!macroend

Function .onInit
    !insertmacro DETECT 3 "Delphi 3" dpl
    !insertmacro DETECT 4 "Delphi 4" bpl
    !insertmacro DETECT 5 "App" bpl
    ${If} $Found3$Found4$Found5 == ""
        MessageBox MB_OK|MB_ICONSTOP "No files"
        Abort
    ${EndIf}
    ; The Windows directory, as Install.exe shows it on its check box.
    StrCpy $1 $WINDIR
FunctionEnd

; COPY FILE DIR: one file from the installer's folder, with its detail line.
!macro COPY FILE DIR
    SetDetailsPrint none
    CopyFiles /SILENT "$EXEDIR\${FILE}" "${DIR}"
    SetDetailsPrint both
    DetailPrint "File '${FILE}' copied to '${DIR}'."
!macroend

!macro RUNTIME VERSION EXT DIR
    !insertmacro COPY "OstrellVocalith${VERSION}0.${EXT}" "${DIR}"
    !insertmacro COPY "OstrellVocalith${VERSION}0.dcp" "${DIR}"
    !insertmacro COPY "OstrellVocalith${VERSION}0.dcu" "${DIR}"
!macroend

!macro HELP DIR
    !insertmacro COPY "OstrellVocalithEng.hlp" "${DIR}"
    !insertmacro COPY "OstrellVocalithGer.hlp" "${DIR}"
!macroend

; BIN VERSION EXT: the runtime, design-time and help files into the IDE's Bin
; folder, and the design-time package registered with the IDE.
!macro BIN VERSION EXT
    ${If} $Bin${VERSION} != ""
        !insertmacro RUNTIME ${VERSION} ${EXT} "$Bin${VERSION}"
        !insertmacro COPY "OstrellVocalith${VERSION}0Design.${EXT}" "$Bin${VERSION}"
        !insertmacro HELP "$Bin${VERSION}"
    ${EndIf}
!macroend

!macro REGISTER VERSION EXT
    ${If} $Bin${VERSION} != ""
        DeleteRegValue HKCU "Software\Borland\Delphi\${VERSION}.0\Disabled Packages" \
            "$Bin${VERSION}\OstrellVocalith${VERSION}0Design.${EXT}"
        WriteRegStr HKCU "Software\Borland\Delphi\${VERSION}.0\Known Packages" \
            "$Bin${VERSION}\OstrellVocalith${VERSION}0Design.${EXT}" "Ostrell Vocalith"
        DetailPrint "Package 'OstrellVocalith${VERSION}0Design.${EXT}' registered to Delphi."
    ${EndIf}
!macroend

Section
    DetailPrint "Status of installation:"
    DetailPrint ""
    CreateDirectory "$INSTDIR"
    DetailPrint "Directory '$INSTDIR' created."
    !insertmacro RUNTIME 3 dpl "$INSTDIR"
    !insertmacro COPY "OstrellVocalith30Design.dpl" "$INSTDIR"
    !insertmacro RUNTIME 4 bpl "$INSTDIR"
    !insertmacro COPY "OstrellVocalith40Design.bpl" "$INSTDIR"
    !insertmacro RUNTIME 5 bpl "$INSTDIR"
    !insertmacro COPY "OstrellVocalith50Design.bpl" "$INSTDIR"
    !insertmacro HELP "$INSTDIR"
    !insertmacro COPY "Vocalith - History.txt" "$INSTDIR"
    !insertmacro COPY "Vocalith.int" "$INSTDIR"
    !insertmacro COPY "Demo.zip" "$INSTDIR"
    !insertmacro COPY "Demo.exe" "$INSTDIR"
    !insertmacro COPY "Install.exe" "$INSTDIR"
    !insertmacro COPY "ReadMeEng.txt" "$INSTDIR"
    !insertmacro COPY "ReadMeGer.txt" "$INSTDIR"
    !insertmacro COPY "vcl30.dpl" "$INSTDIR"
    !insertmacro COPY "vcl30.de" "$INSTDIR"
    !insertmacro COPY "vcl40.bpl" "$INSTDIR"
    !insertmacro COPY "vcl40.de" "$INSTDIR"
    !insertmacro COPY "vcl50.bpl" "$INSTDIR"
    !insertmacro COPY "vcl50.de" "$INSTDIR"
    !insertmacro RUNTIME 3 dpl "$WINDIR"
    !insertmacro RUNTIME 4 bpl "$WINDIR"
    !insertmacro RUNTIME 5 bpl "$WINDIR"
    !insertmacro BIN 3 dpl
    !insertmacro BIN 4 bpl
    !insertmacro BIN 5 bpl
    !insertmacro REGISTER 3 dpl
    !insertmacro REGISTER 4 bpl
    !insertmacro REGISTER 5 bpl
    DetailPrint ""
    DetailPrint "Finished."
    MessageBox MB_OK|MB_ICONINFORMATION "Installation completed."
SectionEnd
