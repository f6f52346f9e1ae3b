; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program of Velmor (NSIS 3, 64-bit, Unicode). windows/make-setup.sh compiles
; it from the portable folder and passes what changes from build to build:
;   STAGE     the portable folder: the programs, DLLs, plugins, Ris\, README.txt, licenses\
;   VERSION   the version as the programs print it (3.1); VERSION4 the same in four parts
;   OUTFILE   the setup program to write
;   ICON      the program icon (resources\icon.ico)
;   FILES     the generated File commands: the portable folder, its Ris\ moved to sample\Ris
;   UNFILES   the generated Delete and RMDir commands for exactly those files and folders
; It installs for the current user ($LOCALAPPDATA\Programs\Velmor, HKCU) or, chosen on a page
; or with /ALLUSERS, for all users ($PROGRAMFILES64\Velmor, HKLM); /S installs silently and for
; the current user unless /ALLUSERS is given. The uninstaller removes only what the setup made.

!ifndef STAGE | VERSION | VERSION4 | OUTFILE | ICON | FILES | UNFILES
  !error "Compile this through windows/make-setup.sh STAGE_DIR VERSION OUT_EXE"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define UNINST_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINST_KEY "${UNINST_PARENT}\Velmor"
!define PUBLISHER "The Velmor developers"

Name "Velmor"
OutFile "${OUTFILE}"
BrandingText "Velmor ${VERSION}"

; Both install modes with one setup program: it asks for elevation where it can get it, starts
; in the current-user mode, and takes the folder of an earlier install in the same mode.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Velmor"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The language dialog offers all three languages, the system's own preselected.
!define MUI_LANGDLL_ALLLANGUAGES

!insertmacro MUI_PAGE_WELCOME
; The GPL is shown for reading, not as terms to accept: the licence needs no acceptance to
; install or run the quiz, so the page has a Next button and says so.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(VelmorLicenseBottom)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/licenses/COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: it is the language when the system's is none of the three.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString VelmorLicenseBottom ${LANG_ENGLISH} \
  "Velmor is free software under this licence. You need not accept it to install or use Velmor: it sets the terms for copying and changing the program. $(^ClickNext)"
LangString VelmorLicenseBottom ${LANG_UKRAINIAN} \
  "Velmor — вільна програма під цією ліцензією. Щоб встановити чи використовувати Velmor, приймати її не потрібно: вона встановлює умови копіювання та змінення програми. $(^ClickNext)"
LangString VelmorLicenseBottom ${LANG_RUSSIAN} \
  "Velmor — свободная программа под этой лицензией. Чтобы установить или использовать Velmor, принимать её не нужно: она устанавливает условия копирования и изменения программы. $(^ClickNext)"
LangString VelmorNeedsAdmin ${LANG_ENGLISH} \
  "Installing or removing Velmor for all users needs administrator rights."
LangString VelmorNeedsAdmin ${LANG_UKRAINIAN} \
  "Щоб встановити або видалити Velmor для всіх користувачів, потрібні права адміністратора."
LangString VelmorNeedsAdmin ${LANG_RUSSIAN} \
  "Чтобы установить или удалить Velmor для всех пользователей, нужны права администратора."

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Velmor"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "2026 The Velmor developers, GNU GPL version 3 or later"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Velmor setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"

Var FolderFromCommandLine

Function .onInit
  ; Without an InstallDir attribute, $INSTDIR is set here only by /D=, which the install mode
  ; below would otherwise replace.
  StrCpy $FolderFromCommandLine $INSTDIR
  !insertmacro MUI_LANGDLL_DISPLAY
  !insertmacro MULTIUSER_INIT

  ; /ALLUSERS and /CURRENTUSER (any letter case) choose the mode without the page, also with
  ; /S. Refused for all users without the rights: a box, skipped in silent mode, and exit
  ; code 5 (access denied).
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/CURRENTUSER" $R1
  ${IfNot} ${Errors}
    Call MultiUser.InstallMode.CurrentUser
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    ${If} $MultiUser.Privileges == "Admin"
    ${OrIf} $MultiUser.Privileges == "Power"
      Call MultiUser.InstallMode.AllUsers
    ${Else}
      MessageBox MB_OK|MB_ICONSTOP "$(VelmorNeedsAdmin)" /SD IDOK
      SetErrorLevel 5
      Quit
    ${EndIf}
  ${EndIf}

  ${If} $FolderFromCommandLine != ""
    StrCpy $INSTDIR $FolderFromCommandLine
  ${EndIf}
FunctionEnd

Section "Velmor" SectionVelmor
  SectionIn RO

  ; What this setup makes besides its folder and key is kept in its Uninstall key, for the
  ; uninstaller to remove once empty: the highest of the folders above $INSTDIR that it makes
  ; ($LOCALAPPDATA\Programs on a fresh profile), and whether it makes the Uninstall key above
  ; its own (a fresh profile has none). For an earlier install in this folder, its record holds.
  StrCpy $R2 ""
  StrCpy $R6 ""
  ReadRegStr $R3 SHCTX "${UNINST_KEY}" "InstallLocation"
  ${If} $R3 == $INSTDIR
    ReadRegStr $R2 SHCTX "${UNINST_KEY}" "MadeFolder"
    ReadRegDWORD $R6 SHCTX "${UNINST_KEY}" "MadeUninstallKey"
  ${Else}
    ClearErrors
    EnumRegKey $R3 SHCTX "${UNINST_PARENT}" 0
    ${If} ${Errors}
      StrCpy $R6 1
    ${EndIf}
  ${EndIf}
  ${If} $R2 == ""
    ${GetParent} "$INSTDIR" $R3
    ${DoWhile} $R3 != ""
      ${If} ${FileExists} "$R3\*.*"
        ${ExitDo}
      ${EndIf}
      StrCpy $R2 $R3
      ${GetParent} "$R3" $R3
    ${Loop}
  ${EndIf}

  ; An earlier Velmor in this folder is removed first by its own uninstaller, run in place and
  ; waited for, so that files the new version no longer has do not stay behind.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  ${EndIf}

  !include /CHARSET=UTF8 "${FILES}"

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The quiz reads Ris\ below its current folder: the menu entry starts it in the sample
  ; folder, which CreateShortcut takes from the output path.
  SetOutPath "$INSTDIR\sample"
  CreateShortcut "$SMPROGRAMS\Velmor.lnk" "$INSTDIR\velmor.exe" "" "$INSTDIR\velmor.exe" 0
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Velmor Quiz Maker.lnk" "$INSTDIR\velmor-maker.exe" "" "$INSTDIR\velmor-maker.exe" 0

  ; SHCTX is HKLM for all users and HKCU for the current user, as the install mode set it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "Velmor"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\velmor.exe"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
  ${If} $R2 != ""
    WriteRegStr SHCTX "${UNINST_KEY}" "MadeFolder" $R2
  ${EndIf}
  ${If} $R6 == 1
    WriteRegDWORD SHCTX "${UNINST_KEY}" "MadeUninstallKey" 1
  ${EndIf}
SectionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ; The uninstaller belongs to the install whose InstallLocation is its own folder: that
  ; decides between HKLM with the all-users menu and HKCU with the user's own, whatever other
  ; install of Velmor the machine has.
  ReadRegStr $R0 HKLM "${UNINST_KEY}" "InstallLocation"
  ReadRegStr $R1 HKCU "${UNINST_KEY}" "InstallLocation"
  ${If} $R0 == $INSTDIR
    ${If} $MultiUser.Privileges == "Admin"
    ${OrIf} $MultiUser.Privileges == "Power"
      Call un.MultiUser.InstallMode.AllUsers
    ${Else}
      MessageBox MB_OK|MB_ICONSTOP "$(VelmorNeedsAdmin)" /SD IDOK
      SetErrorLevel 5
      Quit
    ${EndIf}
  ${ElseIf} $R1 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Velmor.lnk"
  Delete "$SMPROGRAMS\Velmor Quiz Maker.lnk"
  ; Files and folders one by one, never the folder as a whole: anything a teacher put in the
  ; install folder (a quiz made in sample\, say) stays, with the folders that hold it.
  !include /CHARSET=UTF8 "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ; The folders above $INSTDIR that the setup made, up to the recorded one, each if empty.
  ReadRegStr $R2 SHCTX "${UNINST_KEY}" "MadeFolder"
  ReadRegDWORD $R6 SHCTX "${UNINST_KEY}" "MadeUninstallKey"
  ${If} $R2 != ""
    StrLen $R4 $R2
    ${GetParent} "$INSTDIR" $R3
    ${Do}
      StrCpy $R5 $R3 $R4
      ${If} $R5 != $R2
        ${ExitDo}
      ${EndIf}
      RMDir $R3
      ${If} $R3 == $R2
        ${ExitDo}
      ${EndIf}
      ${GetParent} "$R3" $R3
    ${Loop}
  ${EndIf}

  DeleteRegKey SHCTX "${UNINST_KEY}"
  ${If} $R6 == 1
    DeleteRegKey /ifempty SHCTX "${UNINST_PARENT}"
  ${EndIf}

  ; Run from the uninstall folder, the uninstaller has copied itself to $TEMP\~nsu*.tmp and
  ; runs from there; that copy is deleted at the next restart, and its folder is marked here to
  ; go after it, which leaves nothing in $TEMP. Not when it runs in place (_?=, an upgrade).
  ${If} $EXEDIR != $INSTDIR
    ${GetFileName} "$EXEDIR" $R3
    StrCpy $R3 $R3 4
    ${If} $R3 == "~nsu"
      RMDir /REBOOTOK "$EXEDIR"
      SetRebootFlag false
    ${EndIf}
  ${EndIf}
SectionEnd
