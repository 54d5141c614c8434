// Public interface of editors/.
#pragma once
