; The Windows installer: a 64-bit, per-user installation without administrator rights into
; %LOCALAPPDATA%\Programs\Burimora, a Start-menu shortcut, quiz files (.tst, .qz) opening in
; ブリモラ, and an entry in Settings > Apps whose uninstaller takes away exactly what was written.
;
; Built by tools/package-windows, which defines:
;   VERSION       the program's version, as in project(VERSION)
;   VERSION_QUAD  the same with four numbers, for the version resource
;   FILES_NSH     the files to install, as the macros InstallFiles and RemoveFiles
;   ICON          the program's icon
;   OUTFILE       the installer to write

Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Integration.nsh

!define PRODUCT "ブリモラ"
!define PUBLISHER "The Burimora developers"
!define PROGRAM "burimora.exe"
!define UNINSTALLER "uninstall.exe"
!define PROGID "Burimora.QuizFile"
!define CLASSES "Software\Classes"
!define UNINSTALL_PARENT_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_PARENT_KEY}\Burimora"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Burimora"
; Installing again goes to where the first installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} ${VERSION} のセットアップ"
VIAddVersionKey /LANG=1041 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright 2026 ${PUBLISHER} (MIT License)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\お読みください.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

!include "${FILES_NSH}"

Var PreviousProgId

; Makes ブリモラ open the files ending in EXT. Whatever opened them before for this user is kept
; in the uninstall key and put back by the uninstaller, so that installing and uninstalling
; leaves the user's association as it was. ブリモラ is also listed under OpenWithProgids, so
; that it stays in "Open with" when the user picks another program.
!macro Associate EXT
    ReadRegStr $PreviousProgId HKCU "${CLASSES}\${EXT}" ""
    ${If} $PreviousProgId != ""
    ${AndIf} $PreviousProgId != "${PROGID}"
        WriteRegStr HKCU "${UNINSTALL_KEY}" "ReplacedProgID${EXT}" $PreviousProgId
    ${EndIf}
    WriteRegStr HKCU "${CLASSES}\${EXT}" "" "${PROGID}"
    WriteRegStr HKCU "${CLASSES}\${EXT}\OpenWithProgids" "${PROGID}" ""
!macroend

; Undoes Associate: the extension goes back to the program it had before, unless the user has
; since given it to yet another one; keys that held only what Associate wrote go too.
!macro Unassociate EXT
    DeleteRegValue HKCU "${CLASSES}\${EXT}\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${CLASSES}\${EXT}\OpenWithProgids\"
    ReadRegStr $PreviousProgId HKCU "${CLASSES}\${EXT}" ""
    ${If} $PreviousProgId == "${PROGID}"
        ReadRegStr $PreviousProgId HKCU "${UNINSTALL_KEY}" "ReplacedProgID${EXT}"
        ${If} $PreviousProgId != ""
            WriteRegStr HKCU "${CLASSES}\${EXT}" "" $PreviousProgId
        ${Else}
            DeleteRegValue HKCU "${CLASSES}\${EXT}" ""
        ${EndIf}
    ${EndIf}
    DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${CLASSES}\${EXT}\"
!macroend

; An earlier installation is taken away by its own uninstaller first, so that files it had and
; this version has not do not stay behind, and its association backup is put back before this
; installation makes its own.
Function RemovePreviousInstallation
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "CreatedParentFolder"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
        DetailPrint "以前のバージョンを削除しています: $0"
        ; _?= runs the uninstaller in place, so that it has finished when ExecWait returns.
        ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
        ${If} $1 != 0
            MessageBox MB_ICONSTOP "以前のバージョンを削除できませんでした。" /SD IDOK
            Abort
        ${EndIf}
        ; The uninstaller, running in place, could not take itself and its folders away.
        Delete "$0\${UNINSTALLER}"
        RMDir "$0"
        ${If} $2 != ""
            RMDir "$2"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section
    Call RemovePreviousInstallation

    ; The folder above the installation is made too when it is missing (as
    ; %LOCALAPPDATA%\Programs is on a new account); the uninstaller then takes it away if empty.
    ${GetParent} "$INSTDIR" $0
    ${IfNot} ${FileExists} "$0\*.*"
        StrCpy $1 "$0"
    ${Else}
        StrCpy $1 ""
    ${EndIf}

    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    SetShellVarContext current
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
        SW_SHOWNORMAL "" "問題を選んで答えるクイズ"

    WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "${PRODUCT}の問題ファイル"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    !insertmacro Associate ".tst"
    !insertmacro Associate ".qz"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${If} $1 != ""
        WriteRegStr HKCU "${UNINSTALL_KEY}" "CreatedParentFolder" "$1"
    ${EndIf}
    ${GetSize} "$INSTDIR" "/S=0K" $0 $2 $3
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

    ${NotifyShell_AssocChanged}
SectionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section Uninstall
    ; A running ブリモラ keeps its program file; the user is asked to close it first.
    ${DoWhile} ${FileExists} "$INSTDIR\${PROGRAM}"
        ClearErrors
        Delete "$INSTDIR\${PROGRAM}"
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT}が起動しています。${PRODUCT}を終了してから「再試行」を押してください。" \
            /SD IDCANCEL IDRETRY +2
        Abort
    ${Loop}

    !insertmacro RemoveFiles
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only when empty: quiz files the user put beside the program stay, and so does the folder.
    RMDir "$INSTDIR"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "CreatedParentFolder"
    ${If} $0 != ""
        RMDir "$0"
    ${EndIf}

    Delete "${SHORTCUT}"

    !insertmacro Unassociate ".tst"
    !insertmacro Unassociate ".qz"
    DeleteRegKey HKCU "${CLASSES}\${PROGID}\"
    DeleteRegKey HKCU "${UNINSTALL_KEY}\"
    ; Made by the installation on an account that had no other per-user program.
    DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${UNINSTALL_PARENT_KEY}\"

    ${NotifyShell_AssocChanged}
SectionEnd
