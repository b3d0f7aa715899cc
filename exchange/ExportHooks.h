#pragma once
// Connects the board view's Export to File and Export to ClipBoard, and the special generation's
// Export button, to the export dialogs.

class CSpecialBoardGenDlg;
class QWidget;
struct ViewDialogHooks;

// The dialogs open over parent (not owned; it outlives the hooks).
void InstallExportHooks(ViewDialogHooks& hooks, QWidget* parent);

// Opens the single-board export for one special-generation result and the list export (its report
// format among them) for several, over the special-generation dialog.
void InstallSpecialGenerationExports(CSpecialBoardGenDlg& dialog);
