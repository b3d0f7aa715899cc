#pragma once
// Connects the board view's Export to File and Export to ClipBoard to the export dialogs.

class QWidget;
struct ViewDialogHooks;

// The dialogs open over parent (not owned; it outlives the hooks).
void InstallExportHooks(ViewDialogHooks& hooks, QWidget* parent);
