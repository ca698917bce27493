#include "cli/command.h"

void AddDecodeCommand(CommandList& /*commands*/) {}
