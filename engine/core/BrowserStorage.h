#pragma once
// In the browser the game's files live in memory and reach the persistent storage (IndexedDB) only
// when the page writes them back: fsync reaches nothing there. A durable write asks for that write
// back where the desktop flushes the folder; the page writes every changed file in one storage
// transaction, so a commit is there whole or not at all, and says in the log when one fails.
// Elsewhere this does nothing: the flushes already reached the disk.
namespace engine
{

void FlushBrowserStorage();

} // namespace engine
