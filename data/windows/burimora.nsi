; The Windows installer: a 64-bit, per-user installation without administrator rights into
; %LOCALAPPDATA%\Programs\Burimora, Start-menu shortcuts to the program, to its folder and to the
; results summary, quiz files (.tst, .qz) opening in ブリモラ, and an entry in Settings > Apps
; whose uninstaller takes away exactly what was written, and reports truly whether it did. The
; example quizzes are the teacher's once installed: installing again (an update) neither brings
; back one they deleted nor overwrites one they changed, and uninstalling takes away only those
; still as installed.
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
!include WinMessages.nsh

!define PRODUCT "ブリモラ"
!define PUBLISHER "The Burimora developers"
!define PROGRAM "burimora.exe"
!define UNINSTALLER "uninstall.exe"
!define PROGID "Burimora.QuizFile"
!define CLASSES "Software\Classes"
!define UNINSTALL_PARENT_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_PARENT_KEY}\Burimora"
; The example quizzes installed, one value each (their size and last-write time as installed), with
; the folder as the default value. Unlike the uninstall entry, it outlives an update.
!define PRODUCT_KEY "Software\Burimora"
!define EXAMPLES_KEY "${PRODUCT_KEY}\InstalledExamples"
; Windows' own command for editing text, as its text-file type has it.
!define EDIT_COMMAND '"%SystemRoot%\system32\notepad.exe" "%1"'
!define SHORTCUT_FOLDER "$SMPROGRAMS\${PRODUCT}"
!define SHORTCUT "${SHORTCUT_FOLDER}\${PRODUCT}.lnk"
!define FOLDER_SHORTCUT "${SHORTCUT_FOLDER}\問題フォルダーを開く.lnk"
!define SUMMARY_SHORTCUT "${SHORTCUT_FOLDER}\結果のまとめ.lnk"
; What a running ブリモラ shows of itself (src/win32/running_instance.h and control_ids.h).
!define RUNNING_MUTEX "Local\Burimora.Running"
!define WINDOW_CLASS "BurimoraQuizWindow"
; How long a closed ブリモラ may take to end, in tenths of a second.
!define CLOSE_WAIT_TENTHS 100
; Given by the installer to the uninstaller of the installation it replaces: the installer then
; takes away the uninstaller itself and the folders, before it fills them again.
!define UPDATE_OPTION "/UPDATE"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; Signed once made, the uninstaller before it is packed, when tools/sign-windows has a certificate
; (it does nothing without one). makensis runs commands in the script's folder.
!uninstfinalize '"../../tools/sign-windows" "%1"' = 0
!finalize '"../../tools/sign-windows" "%1"' = 0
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
; The language file has "Readme" here, and half-width katakana on the uninstall button.
!define MUI_FINISHPAGE_SHOWREADME_TEXT "「お読みください」を開く(&S)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

; The language file's own texts speak of system files and restarting, which this installer has none
; of, and the uninstaller's is not good Japanese.
!define WELCOME "$(^NameDA) を、いま使っているユーザーのためにインストールします。"
!define MUI_WELCOMEPAGE_TEXT "${WELCOME}管理者の権限は要りません。$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(^NameDA) を次のフォルダーからアンインストールします。 $_CLICK"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
UninstallButtonText "アンインストール(&U)"

!include "${FILES_NSH}"

Var PreviousProgId
Var Running
Var Window
Var Tries
Var Folder
Var CreatedTop
Var PreviousCreatedTop
Var StampedFile
Var Stamp
Var Recorded
Var OtherFile
Var Same
Var Unrecorded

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

; The functions below serve the installer and the uninstaller alike (NSIS wants the
; uninstaller's own, named un.*).
!macro RunningProgramFunctions UN
    ; $Running: 1 while some copy of ブリモラ runs for this user, which its mutex tells.
    Function ${UN}FindRunningProgram
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .s'
        Pop $Running
        ${If} $Running <> 0
            System::Call 'kernel32::CloseHandle(p $Running)'
            StrCpy $Running 1
        ${Else}
            StrCpy $Running 0
        ${EndIf}
    FunctionEnd

    ; Closes every ブリモラ window as Windows closes a window from its taskbar (WM_CLOSE, which the
    ; program takes as the user closing it, also while a box is open), and waits a bounded time
    ; for the programs to end.
    Function ${UN}CloseRunningProgram
        StrCpy $Window 0
        ${Do}
            FindWindow $Window "${WINDOW_CLASS}" "" 0 $Window
            ${If} $Window = 0
                ${ExitDo}
            ${EndIf}
            System::Call 'user32::PostMessageW(p $Window, i ${WM_CLOSE}, p 0, p 0)'
        ${Loop}
        StrCpy $Tries 0
        ${Do}
            Call ${UN}FindRunningProgram
            ${If} $Running = 0
            ${OrIf} $Tries >= ${CLOSE_WAIT_TENTHS}
                ${ExitDo}
            ${EndIf}
            Sleep 100
            IntOp $Tries $Tries + 1
        ${Loop}
    FunctionEnd

    ; Returns once no ブリモラ runs, whose files could not be replaced or removed. The user is
    ; asked to close it; silently, it is closed. When it still runs (the user cancels, or it does
    ; not end), nothing has been changed, and the setup ends with status 2.
    Function ${UN}EnsureProgramClosed
        ${Do}
            Call ${UN}FindRunningProgram
            ${If} $Running = 0
                Return
            ${EndIf}
            ${If} ${Silent}
                Call ${UN}CloseRunningProgram
                ${If} $Running = 0
                    Return
                ${EndIf}
                DetailPrint "${PRODUCT}が終了しません。"
                SetErrorLevel 2
                Quit
            ${EndIf}
            ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
                "${PRODUCT}が起動しています。${PRODUCT}を終了してから「再試行」を押してください。" \
                IDRETRY`
                SetErrorLevel 2
                Quit
            ${EndIf}
        ${Loop}
    FunctionEnd
!macroend
!insertmacro RunningProgramFunctions ""
!insertmacro RunningProgramFunctions "un."

!macro FolderFunctions UN
    ; Keeps $CreatedTop, the highest folder the installer made, only when it lies above the
    ; installation's folder $Folder: a damaged uninstall entry must never have empty folders
    ; elsewhere, or every empty one up to the drive, taken away.
    Function ${UN}CheckCreatedTop
        StrLen $R0 "$CreatedTop\"
        StrCpy $R1 "$Folder" $R0
        ${If} $CreatedTop == ""
        ${OrIf} $R1 != "$CreatedTop\"
            StrCpy $CreatedTop ""
        ${EndIf}
    FunctionEnd
!macroend
!insertmacro FolderFunctions ""
!insertmacro FolderFunctions "un."

!macro StampFunctions UN
    ; $Stamp: the size and last-write time of the file $StampedFile, which tell whether it is
    ; still as installed (the teacher's editor writes a new time); empty when it cannot be read.
    Function ${UN}ReadStamp
        ClearErrors
        GetFileTime "$StampedFile" $R2 $R3
        FileOpen $R4 "$StampedFile" r
        ${If} ${Errors}
            StrCpy $Stamp ""
            Return
        ${EndIf}
        FileSeek $R4 0 END $R5
        FileClose $R4
        StrCpy $Stamp "$R5 $R2 $R3"
    FunctionEnd
!macroend
!insertmacro StampFunctions ""
!insertmacro StampFunctions "un."

; Installs the example NAME from SOURCE only when it was never installed into this folder and no
; file of that name is there (a quiz the teacher made), and records it as installed.
!macro InstallExample NAME SOURCE
    ReadRegStr $Recorded HKCU "${EXAMPLES_KEY}" "${NAME}"
    ${If} $Recorded == ""
    ${AndIfNot} ${FileExists} "$INSTDIR\${NAME}"
        File "/oname=${NAME}" "${SOURCE}"
        StrCpy $StampedFile "$INSTDIR\${NAME}"
        Call ReadStamp
        WriteRegStr HKCU "${EXAMPLES_KEY}" "${NAME}" "$Stamp"
    ${EndIf}
!macroend

; Takes away the example NAME only when it is still as installed.
!macro RemoveExample NAME SOURCE
    ReadRegStr $Recorded HKCU "${EXAMPLES_KEY}" "${NAME}"
    StrCpy $StampedFile "$INSTDIR\${NAME}"
    Call un.ReadStamp
    ${If} $Recorded != ""
    ${AndIf} $Recorded == $Stamp
        Delete "$INSTDIR\${NAME}"
    ${EndIf}
!macroend

; The examples once per installation folder: records of another folder (an update given another
; /D=) are dropped, and that folder's examples left to the teacher.
Function InstallExamplesOnce
    ReadRegStr $Recorded HKCU "${EXAMPLES_KEY}" ""
    ${If} $Recorded != "$INSTDIR"
        DeleteRegKey HKCU "${EXAMPLES_KEY}"
    ${EndIf}
    WriteRegStr HKCU "${EXAMPLES_KEY}" "" "$INSTDIR"
    !insertmacro ForEachExample InstallExample
FunctionEnd

; $Same: 1 when the files $StampedFile and $OtherFile hold the same bytes, else 0.
Function SameFiles
    StrCpy $Same 0
    ClearErrors
    FileOpen $R6 "$StampedFile" r
    ${If} ${Errors}
        Return
    ${EndIf}
    FileOpen $R7 "$OtherFile" r
    ${IfNot} ${Errors}
        ${Do}
            ClearErrors
            FileReadByte $R6 $R8
            ${If} ${Errors}
                ClearErrors
                FileReadByte $R7 $R9
                ${IfThen} ${Errors} ${|} StrCpy $Same 1 ${|}
                ${ExitDo}
            ${EndIf}
            FileReadByte $R7 $R9
            ${If} ${Errors}
            ${OrIf} $R8 <> $R9
                ${ExitDo}
            ${EndIf}
        ${Loop}
        FileClose $R7
    ${EndIf}
    FileClose $R6
FunctionEnd

; An installation made before the examples were recorded has an uninstaller that deletes them all,
; also when it runs for an update: while it runs, each example there is set aside in the folder
; $0 under another name, then put back.
!macro SetAsideExample NAME SOURCE
    ${If} ${FileExists} "$0\${NAME}"
        Rename "$0\${NAME}" "$0\${NAME}.keep"
    ${EndIf}
!macroend

; Put back, an example is recorded as installed when it holds what this installer would write, so
; that uninstalling takes it away; otherwise (changed by the teacher, or deleted) as never to be
; written nor taken away, "-" being no file's stamp.
!macro PutBackExample NAME SOURCE
    ${If} ${FileExists} "$0\${NAME}.keep"
        Rename "$0\${NAME}.keep" "$0\${NAME}"
        File "/oname=$PLUGINSDIR\example" "${SOURCE}"
        StrCpy $StampedFile "$0\${NAME}"
        StrCpy $OtherFile "$PLUGINSDIR\example"
        Call SameFiles
        Delete "$PLUGINSDIR\example"
    ${Else}
        StrCpy $Same 0
    ${EndIf}
    ${If} $Same = 1
        Call ReadStamp
        WriteRegStr HKCU "${EXAMPLES_KEY}" "${NAME}" "$Stamp"
    ${Else}
        WriteRegStr HKCU "${EXAMPLES_KEY}" "${NAME}" "-"
    ${EndIf}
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
        ReadRegStr $Recorded HKCU "${EXAMPLES_KEY}" ""
        ${If} $Recorded == ""
            StrCpy $Unrecorded 1
            InitPluginsDir
            !insertmacro ForEachExample SetAsideExample
        ${EndIf}
        ; _?= runs the uninstaller in place, so that it has finished when ExecWait returns.
        ExecWait '"$0\${UNINSTALLER}" /S ${UPDATE_OPTION} _?=$0' $1
        ${If} $Unrecorded = 1
            WriteRegStr HKCU "${EXAMPLES_KEY}" "" "$0"
            !insertmacro ForEachExample PutBackExample
        ${EndIf}
        ${If} $1 != 0
            ; The earlier installation stays, with its own uninstaller.
            ${If} $Unrecorded = 1
                DeleteRegKey HKCU "${EXAMPLES_KEY}"
                DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${PRODUCT_KEY}"
            ${EndIf}
            MessageBox MB_ICONSTOP "以前のバージョンを削除できませんでした。" /SD IDOK
            Abort
        ${EndIf}
        ; The uninstaller, running in place, could not take itself and its folders away.
        Delete "$0\${UNINSTALLER}"
        RMDir "$0"
        StrCpy $Folder "$0"
        StrCpy $CreatedTop "$2"
        Call CheckCreatedTop
        StrCpy $PreviousCreatedTop $CreatedTop
        ${If} $CreatedTop != ""
            ${Do}
                ${GetParent} "$Folder" $Folder
                ${IfThen} $Folder == "" ${|} ${ExitDo} ${|}
                RMDir "$Folder"
            ${LoopUntil} $Folder == $CreatedTop
        ${EndIf}
    ${EndIf}
FunctionEnd

; $CreatedTop: the highest of the folders above $INSTDIR that are missing, and that installing
; makes (%LOCALAPPDATA%\Programs on a new account, or every new folder of a nested /D=); empty
; when $INSTDIR's parent is there. Every folder from $INSTDIR up to it is then the installer's.
Function FindCreatedParentFolders
    StrCpy $CreatedTop ""
    StrCpy $Folder "$INSTDIR"
    ${Do}
        ${GetParent} "$Folder" $Folder
        ${If} $Folder == ""
        ${OrIf} ${FileExists} "$Folder\*.*"
            ${ExitDo}
        ${EndIf}
        StrCpy $CreatedTop "$Folder"
    ${Loop}
FunctionEnd

Section
    Call EnsureProgramClosed
    Call RemovePreviousInstallation
    ; After the earlier installation has gone with the folders it had made, which this one then
    ; makes again. The uninstaller takes them away when they are empty.
    Call FindCreatedParentFolders
    ; The folders that the earlier installation made stay when they hold the examples it kept, and
    ; are still the installer's to take away when empty.
    ${If} $CreatedTop == ""
        StrCpy $CreatedTop $PreviousCreatedTop
        StrCpy $Folder "$INSTDIR"
        Call CheckCreatedTop
    ${EndIf}

    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    Call InstallExamplesOnce
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    SetShellVarContext current
    CreateDirectory "${SHORTCUT_FOLDER}"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
        SW_SHOWNORMAL "" "問題を選んで答えるクイズ"
    ; The program's folder, where the quizzes it lists lie, in Explorer: per-user installations
    ; lie in the hidden AppData, where nobody finds them otherwise.
    CreateShortcut "${FOLDER_SHORTCUT}" "$INSTDIR" "" "" 0 SW_SHOWNORMAL "" \
        "ブリモラが一覧にする問題ファイルを置くフォルダー"
    ; The class's results page for a teacher who never opens a command prompt: the program asks
    ; for the results folder, starting where the settings of its own folder record, and opens the
    ; page in the browser, with no quiz window.
    CreateShortcut "${SUMMARY_SHORTCUT}" "$INSTDIR\${PROGRAM}" "--results-summary" \
        "$INSTDIR\${PROGRAM}" 0 SW_SHOWNORMAL "" \
        "結果のフォルダーを選んで、結果のまとめをブラウザーで開きます"

    WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "${PRODUCT}の問題ファイル"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    ; Quiz files are text that teachers write: 「編集」 beside 「開く」 opens one in Notepad.
    WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\edit" "" "編集"
    WriteRegExpandStr HKCU "${CLASSES}\${PROGID}\shell\edit\command" "" '${EDIT_COMMAND}'
    !insertmacro Associate ".tst"
    !insertmacro Associate ".qz"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; In place (_?=): an NSIS uninstaller started without it runs on from a copy in %TEMP%, which
    ; stays there, and ends at once with status 0, whatever the uninstallation then does.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${If} $CreatedTop != ""
        WriteRegStr HKCU "${UNINSTALL_KEY}" "CreatedParentFolder" "$CreatedTop"
    ${EndIf}
    ${GetSize} "$INSTDIR" "/S=0K" $0 $2 $3
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

    ${NotifyShell_AssocChanged}
SectionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

; Takes away, once this uninstaller has ended, its own program file (which Windows keeps while it
; runs: it runs in place, or from the copy in %TEMP% that NSIS makes when started without _?=),
; with the copy's folder, then the installation's folder and the parent folders the installer
; made ($CreatedTop, read before the uninstall entry went), each only when empty. cmd.exe, part
; of Windows, does it, in a hidden window, trying again every second for a while until the file
; can go.
Function un.RemoveSelfWhenEnded
    StrCpy $1 'rd "$INSTDIR" 2>nul'
    ${GetParent} "$EXEDIR" $R2
    ${If} $R2 == $TEMP
        StrCpy $1 'rd "$EXEDIR" 2>nul & $1'
    ${EndIf}
    StrCpy $Folder "$INSTDIR"
    Call un.CheckCreatedTop
    ${If} $CreatedTop != ""
        ${Do}
            ${GetParent} "$Folder" $Folder
            ${IfThen} $Folder == "" ${|} ${ExitDo} ${|}
            StrCpy $1 '$1 & rd "$Folder" 2>nul'
        ${LoopUntil} $Folder == $CreatedTop
    ${EndIf}
    ; Started elsewhere than in the folders it is to take away: a process's working folder cannot
    ; be removed. (When run from its copy, this uninstaller itself works in the copy's folder.)
    SetOutPath "$TEMP"
    Exec '"$SYSDIR\cmd.exe" /d /q /c for /l %i in (1,1,120) do (del /f /q "$EXEPATH" >nul 2>&1 & \
        if not exist "$EXEPATH" ($1 & exit 0) & ping -n 2 127.0.0.1 >nul)'
FunctionEnd

Section Uninstall
    Call un.EnsureProgramClosed
    ReadRegStr $CreatedTop HKCU "${UNINSTALL_KEY}" "CreatedParentFolder"
    ; A ブリモラ started since keeps its program file; the user is asked to close it. Silently,
    ; nothing has been removed yet, and the uninstallation fails.
    ${DoWhile} ${FileExists} "$INSTDIR\${PROGRAM}"
        ClearErrors
        Delete "$INSTDIR\${PROGRAM}"
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT}が起動しています。${PRODUCT}を終了してから「再試行」を押してください。" \
            /SD IDCANCEL IDRETRY`
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${Loop}

    !insertmacro RemoveFiles
    ; An update keeps the examples as the teacher has them, and their records.
    ${GetOptions} $CMDLINE "${UPDATE_OPTION}" $0
    ${If} ${Errors}
        !insertmacro ForEachExample RemoveExample
        DeleteRegKey HKCU "${EXAMPLES_KEY}"
        DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${PRODUCT_KEY}"
    ${EndIf}
    ; Goes now when this runs from the copy in %TEMP%; when it runs in place, once it has ended.
    Delete "$INSTDIR\${UNINSTALLER}"
    Delete "${SHORTCUT}"
    Delete "${FOLDER_SHORTCUT}"
    Delete "${SUMMARY_SHORTCUT}"
    RMDir "${SHORTCUT_FOLDER}"

    !insertmacro Unassociate ".tst"
    !insertmacro Unassociate ".qz"
    DeleteRegKey HKCU "${CLASSES}\${PROGID}\"
    DeleteRegKey HKCU "${UNINSTALL_KEY}\"
    ; Made by the installation on an account that had no other per-user program.
    DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${UNINSTALL_PARENT_KEY}\"

    ${NotifyShell_AssocChanged}

    ; Last, once everything else is done. Only when empty: quiz files the user put beside the
    ; program stay, and so do the folders.
    ${GetOptions} $CMDLINE "${UPDATE_OPTION}" $0
    ${If} ${Errors}
        Call un.RemoveSelfWhenEnded
    ${EndIf}
SectionEnd
