/*
 * The states a dataset moves through, from closed to inserting.
 */
#pragma once

enum class DataSetState { Inactive, Browse, Edit, Insert };
