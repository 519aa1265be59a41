// SPDX-License-Identifier: MIT
#include "designs/cluster_mixing.h"
