/*
 * Describes the main menu as data and decides how each command looks at a given moment.
 * BuildEntries produces one flat list in which a popup entry opens a level and an end entry closes
 * it, and Entries keeps that list for the life of the program. Caption turns an entry into text
 * for a language, while UpdateRule maps a command id and a CommandContext to its enabled, checked
 * and text state. UpdateRule handles rules that need no board first and passes the rest to
 * BoardRule, so a context without a board is still usable.
 */
#include "app/MainMenu.h"

#include <algorithm>
#include <cstdio>

#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"

namespace {

using Captions = std::array<const char*, kLanguageCount>;

// A caption given once is the same in every language: symbols, language names, zoom ratios.
MenuEntry Popup(const Captions& captions) { return {MenuKind::kPopup, 0, captions, 0}; }
// Repeats one pointer in all four language slots, so Caption needs no special case for it.
MenuEntry Popup(const char* caption) { return Popup(Captions{caption, caption, caption, caption}); }
// Leaves the captions null and names a text resource instead; Caption tests textId first, so the
// null slots are not read.
MenuEntry PopupText(unsigned textId) { return {MenuKind::kPopup, 0, {}, textId}; }
// Closes the innermost popup still open. Each popup needs exactly one, or the entries after it
// land on the wrong level.
MenuEntry End() { return {MenuKind::kEnd, 0, {}, 0}; }
MenuEntry Separator() { return {MenuKind::kSeparator, 0, {}, 0}; }
MenuEntry Item(unsigned id, const Captions& captions) { return {MenuKind::kItem, id, captions, 0}; }
MenuEntry Item(unsigned id, const char* caption) { return Item(id, Captions{caption, caption, caption, caption}); }
// For captions that the language texts already hold, such as the level names.
MenuEntry ItemText(unsigned id, unsigned textId) { return {MenuKind::kItem, id, {}, textId}; }

// The generation items: level 1 to 6, not symmetric and symmetric.
struct GenerationItem {
  CommandId plain;
  CommandId symmetric;
};
// The position gives the level: index 0 is level 1. BuildEntries and GenerationOf both rely on
// this, so a row may not be moved without changing what its ids mean.
constexpr std::array<GenerationItem, 6> kGenerationItems = {{{kIdGenVeryEasy, kIdGenVeryEasySym},
                                                             {kIdGenEasy, kIdGenEasySym},
                                                             {kIdGenMedium, kIdGenMediumSym},
                                                             {kIdGenHard, kIdGenHardSym},
                                                             {kIdGenVeryHard, kIdGenVeryHardSym},
                                                             {kIdGenFiendish, kIdGenFiendishSym}}};

// Position d belongs to digit d + 1, so digit 10 reads "A". HighlightRule replaces these texts
// with the board's own symbols.
constexpr const char* kHighlightCaptions[16] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                                "9", "A", "B", "C", "D", "E", "F", "G"};
// Position z belongs to command kIdZoomFirst + z, and BoardRule uses the same offset in
// kZoomPercent. The two tables must therefore keep the same order: offset 2 is "Zoom 100%" here.
constexpr const char* kZoomCaptions[kZoomCount] = {"Zoom 50%",  "Zoom 75%",  "Zoom 100%", "Zoom 125%", "Zoom 150%",
                                                   "Zoom 175%", "Zoom 200%", "Zoom 250%", "Zoom 300%", "Zoom 400%"};

// Assembles the list in display order. Runs of similar items come from loops between the literal
// blocks, so a popup opened in one block may be closed after a loop.
std::vector<MenuEntry> BuildEntries() {
  std::vector<MenuEntry> menu = {
      Popup({"&File", "&Fichier", "&Fichero", "&Bestand"}),
      Item(kIdFileNew, {"&New", "&Nouveau", "&Nuevo", "&Nieuw"}),
      Item(kIdFileOpen, {"&Open...", "&Ouvrir...", "&Abrir...", "&Openen..."}),
      Item(kIdFileSave, {"&Save", "&Enregistrer", "&Guardar", "Op&slaan"}),
      Item(kIdFileSaveAs, {"Save &As...", "Enregistrer &sous...", "Guardar &como...", "Opslaan &als..."}),
      Item(kIdFileDelete, {"Delete ...", "Supprimer ...", "Eliminar ...", "Verwijderen ..."}),
      Separator(),
      Item(kIdImportClipboard, {"Import from ClipBoard", "Importer depuis le presse-papiers",
                                "Importar desde el portapapeles", "Importeren van klembord"}),
      Item(kIdImportFile,
           {"Import from File", "Importer depuis un fichier", "Importar desde fichero", "Importeren uit bestand"}),
      Item(kIdExportClipboard, {"Export to ClipBoard", "Exporter vers le presse-papiers", "Exportar al portapapeles",
                                "Exporteren naar klembord"}),
      Item(kIdExportFile,
           {"Export to File", "Exporter vers un fichier", "Exportar a fichero", "Exporteren naar bestand"}),
      Separator(),
      Item(kIdPageSetup, {"Board Page Setup", "Mise en page de la grille", "Configurar página del tablero",
                          "Pagina-instelling bord"}),
      Item(kIdPrintPreview, {"Print PreView", "Aperçu avant impression", "Vista preliminar", "Afdrukvoorbeeld"}),
      Item(kIdPrintBoard, {"Print Board", "Imprimer la grille", "Imprimir tablero", "Bord afdrukken"}),
      Item(kIdMultiBoardPrint, {"Multiple-Boards Page Print", "Imprimer plusieurs grilles par page",
                                "Imprimir varios tableros por página", "Meerdere borden per pagina afdrukken"}),
      Separator(),
      Item(kIdAppExit, {"E&xit", "&Quitter", "&Salir", "A&fsluiten"}),
      End(),
      Popup("Su&doku"),
      Item(kIdEnterNewBoard,
           {"Enter a New Board", "Saisir une nouvelle grille", "Introducir un tablero nuevo", "Nieuw bord invoeren"}),
      Item(kIdSolveBoard, {"Solve the Board", "Résoudre la grille", "Resolver el tablero", "Het bord oplossen"}),
      Item(kIdResetBoard,
           {"Reset the Board", "Réinitialiser la grille", "Reiniciar el tablero", "Het bord herstellen"}),
      Separator(),
      Item(kIdSudokuMode, {"Sudoku Mode", "Mode Sudoku", "Modo Sudoku", "Sudoku-modus"}),
      Item(kIdWordokuMode, {"Wordoku Mode", "Mode Wordoku", "Modo Wordoku", "Wordoku-modus"}),
      Item(kIdAssignWordoku, {"Assign Wordoku Letters", "Attribuer les lettres Wordoku", "Asignar letras Wordoku",
                              "Wordoku-letters toewijzen"}),
      Separator(),
      Item(kIdShowMistakes, {"Show Mistakes", "Afficher les erreurs", "Mostrar errores", "Fouten tonen"}),
      Popup({"HighLight Candidates", "Surligner les candidats", "Resaltar candidatos", "Kandidaten markeren"}),
  };
  // The highlight popup is still open here, so the sixteen digits become its children.
  for (unsigned d = 0; d < 16; ++d) menu.push_back(Item(kIdHighlightFirst + d, kHighlightCaptions[d]));
  // Two ends in a row: this one closes the highlight popup, the next one the Sudoku menu around
  // it.
  menu.push_back(End());
  menu.push_back(End());

  menu.push_back(Popup({"&Generate Board", "&Generation des Grilles", "&Generacion de Tableros", "Genereer Bord"}));
  menu.push_back(Item(kIdDefaultGeneration, {"Default Generation", "Génération par défaut", "Generación predeterminada",
                                             "Standaardgeneratie"}));
  menu.push_back(Separator());
  // One submenu per style, 0 for the plain commands and 1 for the symmetric ones, both with the
  // same six level names.
  for (int style = 0; style < 2; ++style) {
    menu.push_back(PopupText(kStrStyleNameBase + style));
    for (std::size_t level = 0; level < kGenerationItems.size(); ++level) {
      const GenerationItem& item = kGenerationItems[level];
      // With style 1 and index 2 this adds kIdGenMediumSym under the text kStrLevelNameBase + 3,
      // since level names count from 1.
      menu.push_back(
          ItemText(style == 0 ? item.plain : item.symmetric, kStrLevelNameBase + static_cast<unsigned>(level) + 1));
    }
    menu.push_back(End());
  }
  menu.push_back(Separator());
  menu.push_back(Item(kIdSpecialGeneration,
                      {"Special Generation", "Génération spéciale", "Generación especial", "Speciale generatie"}));
  menu.push_back(End());

  const std::vector<MenuEntry> rest = {
      Popup({"&Solve", "&Résolution", "&Resolucion", "Oplo&ssen"}),
      Item(kIdUndo, {"Undo", "Annuler", "Deshacer", "Ongedaan maken"}),
      Item(kIdRedo, {"Redo", "Rétablir", "Rehacer", "Opnieuw"}),
      Separator(),
      Item(kIdHint, {"Hint", "Indice", "Pista", "Hint"}),
      Item(kIdJumpToTechnique, {"Jump to Solving Tech Occurence ...", "Aller à une technique de résolution ...",
                                "Ir a una técnica de resolución ...", "Naar oplostechniek springen ..."}),
      Separator(),
      Item(kIdSolveBruteForce, {"Solve Using Brute-Force Logic", "Résoudre par force brute",
                                "Resolver por fuerza bruta", "Oplossen met brute kracht"}),
      Item(kIdStopBruteForce, {"Stop Brute-Force Solving", "Arrêter la résolution par force brute",
                               "Detener la resolución por fuerza bruta", "Oplossen met brute kracht stoppen"}),
      Item(kIdSolveLogically, {"Solve by Logical Deduction", "Résoudre par déduction logique",
                               "Resolver por deducción lógica", "Oplossen door logische deductie"}),
      End(),
      Popup({"&Options", "&Options", "&Opciones", "&Opties"}),
      Item(kIdBoardOptions, {"Board Options", "Options de la grille", "Opciones del tablero", "Bordopties"}),
      Item(kIdAdvancedOptions, {"Advanced Options", "Options avancées", "Opciones avanzadas", "Geavanceerde opties"}),
      Separator(),
      Item(kIdBoardSize9, {"9 * 9 Board", "Grille 9 * 9", "Tablero 9 * 9", "Bord 9 * 9"}),
      Item(kIdBoardSize16, {"16 * 16 Board", "Grille 16 * 16", "Tablero 16 * 16", "Bord 16 * 16"}),
      End(),
      Popup({"&View", "&Affichage", "&Visualizacion", "&View"}),
      Item(kIdMenuStyleClassic,
           {"Classical Menu Style", "Style de menu classique", "Estilo de menú clásico", "Klassieke menustijl"}),
      Item(kIdMenuStyleXp, {"XP Menu Style", "Style de menu XP", "Estilo de menú XP", "XP-menustijl"}),
      Separator(),
  };
  menu.insert(menu.end(), rest.begin(), rest.end());
  // The block just added ends inside the View menu, so the zoom items join it and the end below
  // closes it.
  for (unsigned z = 0; z < kZoomCount; ++z) menu.push_back(Item(kIdZoomFirst + z, kZoomCaptions[z]));
  menu.push_back(End());

  const std::vector<MenuEntry> tail = {
      Popup({"Tools", "Ou&tils", "Herramien&tas", "Gereedschappen"}),
      Popup({"Languages", "Langues", "Idiomas", "Talen"}),
      // Each language keeps its own name in every menu.
      Item(kIdLanguageEnglish, "English"),
      Item(kIdLanguageFrench, "Francais"),
      Item(kIdLanguageSpanish, "Espanol"),
      Item(kIdLanguageDutch, "Nederlands"),
      End(),
      End(),
      Popup({"&Help", "Ai&de", "Ayu&da", "&Help"}),
      Item(kIdCheckUpdate, {"Check for Tavrune Update", "Rechercher une mise à jour de Tavrune",
                            "Buscar actualizaciones de Tavrune", "Controleren op Tavrune-update"}),
      Item(kIdHomePage,
           {"Harlox Home Page", "Page d'accueil Harlox", "Página principal de Harlox", "Harlox-startpagina"}),
      Separator(),
      Item(kIdAbout, {"About Tavrune", "À propos de Tavrune", "Acerca de Tavrune", "Over Tavrune"}),
      End(),
  };
  menu.insert(menu.end(), tail.begin(), tail.end());
  return menu;
}

bool HasClue(const CBoard& board) { return board.m_nClues > 0; }
// A context without a solver counts as not running.
bool Running(const CommandContext& context) { return context.solver && context.solver->m_bRunning; }

// For plain commands: the check fields keep their defaults.
CommandUi Enabled(bool enabled) {
  CommandUi ui;
  ui.enabled = enabled;
  return ui;
}
// For commands with a check mark. An item can be checked and disabled at once, as the two states
// are set independently.
CommandUi Checked(bool checked, bool enabled = true) {
  CommandUi ui;
  ui.enabled = enabled;
  ui.checkable = true;
  ui.checked = checked;
  return ui;
}

// Handles the sixteen highlight items for both board sizes. On a 9x9 board, digits 10 to 16 are
// disabled and show a dot in place of a symbol.
CommandUi HighlightRule(unsigned id, const CBoard& board) {
  // Subtracts one less than the first id, so the first item gives digit 1 and not 0.
  const int digit = static_cast<int>(id - (kIdHighlightFirst - 1));
  // Highlighting needs a clue on the board, a cell still empty and a digit that the board size
  // has.
  CommandUi ui =
      Checked(board.m_nHighlightDigit == digit, HasClue(board) && board.m_nEmpty > 0 && digit <= board.m_nSize);
  ui.text = digit > board.m_nSize ? "." : board.GetSymbolText(board.m_nViewMode == 1, digit);
  return ui;
}

// Rules that read the board. It is dereferenced at once, so the caller must have ruled out null,
// as UpdateRule does.
CommandUi BoardRule(unsigned id, const CommandContext& context) {
  const CBoard& board = *context.board;
  switch (id) {
    case kIdFileSave:
    case kIdFileSaveAs:
      return Enabled(HasClue(board));
    case kIdExportClipboard:
    case kIdExportFile:
      // Export also waits for a running solver to stop, unlike the two save commands above.
      return Enabled(HasClue(board) && !Running(context));
    case kIdEnterNewBoard:
      return Checked(board.m_nEntryMode == 1);
    case kIdSolveBoard:
      return Checked(board.m_nEntryMode == 0, board.m_nClues > 16);
    case kIdResetBoard:
      return Enabled(HasClue(board) && board.m_nSolved > 0);
    case kIdSudokuMode:
      return Checked(board.m_nViewMode == 0);
    case kIdWordokuMode:
      return Checked(board.m_nViewMode == 1);
    case kIdAssignWordoku:
      return Enabled(board.m_nSize == 9);
    case kIdShowMistakes:
      return Checked(board.m_bShowMistakesToggle != 0);
    case kIdHint:
    case kIdJumpToTechnique:
      return Enabled(HasClue(board) && board.m_nEntryMode == 0);
    case kIdSolveBruteForce:
      // The check mark shows that the solver is running; a 16x16 board does not offer this
      // command.
      return Checked(Running(context), HasClue(board) && board.m_nSize == 9);
    case kIdSolveLogically:
      return Enabled(board.m_nClues >= 16);
    case kIdBoardSize9:
    case kIdBoardSize16: {
      const int size = id == kIdBoardSize9 ? 9 : 16;
      // A board with a clue checks just its own size. Without one, the default size is accepted as
      // well.
      return Checked(board.m_nSize == size || (!HasClue(board) && board.m_nDefaultBoardSize == size));
    }
    default:
      break;
  }
  // The highlight and zoom ids form ranges, so they are tested here instead of as separate cases.
  if (id >= kIdHighlightFirst && id <= kIdHighlightLast) return HighlightRule(id, board);
  // The range test must come first, because the id's offset is used as an array index.
  if (id >= kIdZoomFirst && id <= kIdZoomLast) return Checked(board.m_nZoomRatio == kZoomPercent[id - kIdZoomFirst]);
  // An id without a rule keeps the default state.
  return {};
}

}  // namespace

const std::vector<MenuEntry>& CMainMenu::Entries() {
  // Built on the first call and then reused, so references to the entries stay valid until the
  // program ends.
  static const std::vector<MenuEntry> entries = BuildEntries();
  return entries;
}

// Pairs a key character with a command. No character occurs twice, and a new row has to keep it so
// for the key to stay unambiguous.
const std::vector<Accelerator>& CMainMenu::Accelerators() {
  static const std::vector<Accelerator> table = {
      {'1', kIdBoardSize16},
      {'9', kIdBoardSize9},
      {'A', kIdAbout},
      {'D', kIdDefaultGeneration},
      {'E', kIdExportFile},
      {'G', kIdSpecialGeneration},
      {'H', kIdHint},
      {'I', kIdImportFile},
      {'J', kIdJumpToTechnique},
      {'K', kIdSudokuMode},
      {'M', kIdShowMistakes},
      {'N', kIdFileNew},
      {'O', kIdFileOpen},
      {'P', kIdPrintBoard},
      {'S', kIdFileSave},
      {'U', kIdCheckUpdate},
      {'W', kIdWordokuMode},
      {'Y', kIdRedo},
      {'Z', kIdUndo},
  };
  return table;
}

std::string CMainMenu::Caption(const MenuEntry& entry, int languageIndex) {
  // A text id takes precedence and makes languageIndex irrelevant: LoadText gets just the id.
  if (entry.textId != 0) return LoadText(entry.textId);
  // An index outside the table picks the nearest language: -1 gives the first, a too large one the
  // last.
  const int index = std::clamp(languageIndex, 0, kLanguageCount - 1);
  // Separators and ends carry null captions. They become an empty text, since a std::string may
  // not be built from a null pointer.
  return entry.captions[index] ? entry.captions[index] : "";
}

// Finds the row of kLanguages with this offset; an unknown offset falls back to row 0, which is
// also a valid result, so callers cannot tell the two apart.
int CMainMenu::LanguageIndexOfOffset(int offset) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguages[i].offset == offset) return i;
  return 0;
}

// Same search and same fallback by menu id.
int CMainMenu::LanguageIndexOfMenu(unsigned menuId) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguages[i].menuId == menuId) return i;
  return 0;
}

// The name must match exactly, including case; any other name gives the menu of the first
// language.
unsigned CMainMenu::MenuIdOfLanguage(const std::string& name) {
  for (const LanguageEntry& language : kLanguages)
    if (name == language.name) return language.menuId;
  return kLanguages[0].menuId;
}

// Collects the ids in menu order, leaving out popups, separators and ends, which all carry id 0.
std::vector<unsigned> CMainMenu::CommandIds() {
  std::vector<unsigned> ids;
  for (const MenuEntry& entry : Entries())
    if (entry.kind == MenuKind::kItem) ids.push_back(entry.id);
  return ids;
}

// Translates a generation command back to its level and style: kIdGenHardSym sits at index 3 and
// gives level 4, style 1. For another id the result is false and both outputs stay untouched.
bool CMainMenu::GenerationOf(unsigned id, int* level, int* style) {
  for (std::size_t i = 0; i < kGenerationItems.size(); ++i) {
    if (id == kGenerationItems[i].plain || id == kGenerationItems[i].symmetric) {
      *level = static_cast<int>(i) + 1;
      *style = id == kGenerationItems[i].symmetric ? 1 : 0;
      return true;
    }
  }
  return false;
}

std::string CMainMenu::DefaultGenerationText(int level, int style) {
  // A stored value out of range must not name a text that is no level.
  level = std::clamp(level, 1, 6);
  // Together with the clamp above, level 9 and style -1 become level 6 and style 0.
  style = std::clamp(style, 0, 1);
  const std::string text = LoadText(20393) + ": " + LoadText(20432) + " " +
                           LoadText(kStrLevelNameBase + static_cast<unsigned>(level)) + " " +
                           LoadText(kStrStyleNameBase + static_cast<unsigned>(style));
  return text;
}

// Gives the state of one command. Three stages follow each other: rules based on the context
// alone, the language items, then the rules that need a board.
CommandUi CMainMenu::UpdateRule(unsigned id, const CommandContext& context) {
  switch (id) {
    case kIdFileNew:
    case kIdAppExit:
    case kIdImportFile:
      return Enabled(!Running(context));
    case kIdFileOpen:
    case kIdFileDelete:
      return Enabled(context.boardDataFileExists);
    case kIdUndo:
      // A single snapshot does not enable Undo; at least two are needed, while Redo is content
      // with one.
      return Enabled(context.undoCount >= 2);
    case kIdRedo:
      return Enabled(context.redoCount >= 1);
    case kIdStopBruteForce:
      return Enabled(Running(context));
    case kIdDefaultGeneration: {
      CommandUi ui;
      // Spells out the stored defaults in the item itself; its enabled state is left at the
      // default.
      ui.text = DefaultGenerationText(context.defaultLevel, context.defaultStyle);
      return ui;
    }
    case kIdMenuStyleClassic:
      return Checked(context.menuStyle == 0);
    case kIdMenuStyleXp:
      // Any style other than 0 counts as XP, so exactly one of the two items is checked.
      return Checked(context.menuStyle != 0);
    case kIdCheckUpdate:
      return Enabled(context.internetConnected);
    default:
      break;
  }
  // The language commands come from the table, so a new row there gets its check mark without a
  // case in the switch.
  for (const LanguageEntry& language : kLanguages)
    if (id == language.command) return Checked(context.languageOffset == language.offset);
  // Keeps BoardRule from dereferencing null; the remaining commands then get the default state.
  if (!context.board) return {};
  return BoardRule(id, context);
}
