#pragma once
// The event log's database reaches the disk through SQLite's own file layer; this wraps it so that every
// open, write, sync, truncate and delete first passes FileCalls::Current().Admit, the same seam the save
// file and the stored settings write through. With the system's calls in place it changes nothing.
namespace engine
{

// The name to open the database with; the wrapper is registered on first use.
const char* SeamVfsName();

} // namespace engine
