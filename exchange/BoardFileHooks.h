#pragma once
// Connects the board view's File/Open, Save, Save As and Delete to the board file dialogs.

class QWidget;
struct ViewDialogHooks;

// The dialogs open over parent (not owned; it outlives the hooks).
void InstallBoardFileHooks(ViewDialogHooks& hooks, QWidget* parent);
