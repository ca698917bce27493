; The Windows installer of Hueloom, built by scripts/package-windows, which
; defines VERSION, FILES and REMOVE (what goes where and what the uninstaller
; removes, file by file), LICENCE, ICON and OUTFILE.
;
; It installs for all users under Program Files, or, without administrator
; rights (or with /CurrentUser), for the current user alone under
; %LOCALAPPDATA%\Programs. /S installs silently.

Unicode true
; Wine and 64-bit Windows run the 64-bit stub; the programs are 64-bit.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Hueloom"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; The project file type, and what opens it.
!define PROJECT_EXTENSION ".hueloom"
!define PROJECT_TYPE "Hueloom.Project"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\hueloom.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--from-menu"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Tells Explorer that the file types changed, so that project files show
; their icon and open in Hueloom at once.
!macro NotifyFileTypesChanged
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Section "Hueloom"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from the menu, Hueloom works in Documents\Hueloom.
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\hueloom.exe" "--from-menu" "$INSTDIR\hueloom.ico"

  WriteRegStr SHCTX "Software\Classes\${PROJECT_EXTENSION}" "" "${PROJECT_TYPE}"
  WriteRegStr SHCTX "Software\Classes\${PROJECT_TYPE}" "" "Hueloom project"
  WriteRegStr SHCTX "Software\Classes\${PROJECT_TYPE}\DefaultIcon" "" "$INSTDIR\hueloom.ico"
  WriteRegStr SHCTX "Software\Classes\${PROJECT_TYPE}\shell\open\command" "" \
    '"$INSTDIR\hueloom.exe" --from-menu "%1"'
  !insertmacro NotifyFileTypesChanged

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Hueloom developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hueloom.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, file by file, and the folders once
; empty: never a file of the user's. The settings (recent projects, window
; state, in the registry under hueloom) and the work in Documents\Hueloom
; stay, as the user's own.
Section "Uninstall"
  !include "${REMOVE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${APP}.lnk"
  ReadRegStr $0 SHCTX "Software\Classes\${PROJECT_EXTENSION}" ""
  ${If} $0 == "${PROJECT_TYPE}"
    DeleteRegKey SHCTX "Software\Classes\${PROJECT_EXTENSION}"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${PROJECT_TYPE}"
  !insertmacro NotifyFileTypesChanged
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
