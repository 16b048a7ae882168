#include "bad_input.h"
