#include "engine/Board.h"

void CBoard::SetDefaultWordokuWord() {}
void CBoard::AssignWordokuLetters() {}
void CBoard::AssignRandomLetters() {}
void CBoard::AssignWordFromList() {}
void CBoard::OrderWordokuLetters() {}
void CBoard::ComputeLocationDigits() {}
