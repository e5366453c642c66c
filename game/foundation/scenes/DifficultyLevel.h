#pragma once

// Writes the behaviour-tree global "DifficultyLevel" that the battle's trees read. (Kept in its
// own file: the event hub's shared integer and the tree variables' headers do not mix.)
void SetDifficultyLevelGlobal(int level);
