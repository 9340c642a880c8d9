; The Windows installer of Gravitaria, in French, 64-bit.
;   makensis -DVERSION=0.21 -DDEPLOY_DIR=<folder> -DFILE_LIST=<nsh> -DOUTFILE=<exe> gravitaria.nsi
; DEPLOY_DIR holds the program with exactly the DLLs and plugins it needs;
; FILE_LIST (made by tools/build-windows.sh from that folder) defines the
; macros InstallFiles and UninstallFiles, so that uninstalling deletes what
; was installed and nothing else (a chosen folder may hold other files).
; It also makes the program the opener of lesson files (*.gravitaria), and
; the uninstaller undoes that unless another program has taken them since.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"
!include "${FILE_LIST}"

!define PRODUCT "Gravitaria"
!define PUBLISHER "Brumadel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gravitaria"
; The lesson files (*.gravitaria), opened by the program with their path as
; its one argument. Machine-wide, as the rest of the installation.
!define LESSON_EXT ".gravitaria"
!define LESSON_PROGID "Gravitaria.Lecon"
!define CLASSES "Software\Classes"
!define SHCNE_ASSOCCHANGED 0x08000000

Name "${PRODUCT} ${VERSION}"
Caption "Installation de ${PRODUCT} ${VERSION}"
UninstallCaption "Désinstallation de ${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${PRODUCT} (simulation du mouvement de satellites)"
VIAddVersionKey /LANG=1036 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Libre de droits"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\gravitaria.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Lancer ${PRODUCT}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${PRODUCT} demande une version 64 bits de Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Gravitaria"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\gravitaria.exe" "" "$INSTDIR\gravitaria.exe" 0 \
    SW_SHOWNORMAL "" "Simulation du mouvement de satellites"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\gravitaria.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

  WriteRegStr HKLM "${CLASSES}\${LESSON_PROGID}" "" "Leçon Gravitaria"
  WriteRegStr HKLM "${CLASSES}\${LESSON_PROGID}\DefaultIcon" "" '"$INSTDIR\gravitaria.exe",0'
  WriteRegStr HKLM "${CLASSES}\${LESSON_PROGID}\shell\open\command" "" '"$INSTDIR\gravitaria.exe" "%1"'
  WriteRegStr HKLM "${CLASSES}\${LESSON_EXT}" "" "${LESSON_PROGID}"
  WriteRegStr HKLM "${CLASSES}\${LESSON_EXT}\OpenWithProgids" "${LESSON_PROGID}" ""
  ; Explorer reads the associations again (icons, "Ouvrir").
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; The extension keeps another program's association made since ours.
  DeleteRegKey HKLM "${CLASSES}\${LESSON_PROGID}"
  ReadRegStr $0 HKLM "${CLASSES}\${LESSON_EXT}" ""
  ${If} $0 == "${LESSON_PROGID}"
    DeleteRegValue HKLM "${CLASSES}\${LESSON_EXT}" ""
  ${EndIf}
  DeleteRegValue HKLM "${CLASSES}\${LESSON_EXT}\OpenWithProgids" "${LESSON_PROGID}"
  DeleteRegKey /ifempty HKLM "${CLASSES}\${LESSON_EXT}\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "${CLASSES}\${LESSON_EXT}"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd
