-- The office database: the tables the Shell reads and writes, and the tables the service
-- plug-ins, the message server and the sample modules own. Character set gbk throughout.
-- Text flags hold '是' or '否'; an empty text means "use the reader's default".

CREATE DATABASE IF NOT EXISTS qevk_oa DEFAULT CHARACTER SET gbk;
USE qevk_oa;

-- ---- Accounts and settings ---------------------------------------------------------------------

-- User accounts: the account name is the employee number.
CREATE TABLE gly (
  `管理员` VARCHAR(32) NOT NULL,
  `个性设置_在线时长` BIGINT NOT NULL DEFAULT 0,  -- accumulated online time in milliseconds
  `锁定用户` VARCHAR(4) NOT NULL DEFAULT '0',       -- '1' = locked
  PRIMARY KEY (`管理员`),
  KEY gly_online_time (`个性设置_在线时长`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- System settings: one row.
CREATE TABLE xtsz (
  id INT NOT NULL AUTO_INCREMENT,
  `主界面刷新时间` VARCHAR(16) NOT NULL DEFAULT '',  -- desktop refresh interval in milliseconds
  `使用服务器` VARCHAR(4) NOT NULL DEFAULT '0',       -- non-zero = use the message server
  `主标题` VARCHAR(100) NOT NULL DEFAULT '',          -- product title shown in captions
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Personal settings, one row per employee. A row may be created holding a single setting, so every
-- column has a default.
CREATE TABLE gxsz (
  id INT NOT NULL AUTO_INCREMENT,
  `员工编号` VARCHAR(32) NOT NULL,
  `界面外形框位置` VARCHAR(2000) NOT NULL DEFAULT '',  -- desktop panel list, e.g. |-1|[12]|7|
  `界面树型框` VARCHAR(2000) NOT NULL DEFAULT '',      -- module tree state, e.g. [0][3.15.22]
  `界面主题` VARCHAR(16) NOT NULL DEFAULT '',
  `登陆模式` VARCHAR(32) NOT NULL DEFAULT '',
  `主窗口最小化` VARCHAR(4) NOT NULL DEFAULT '',
  `菜单隐藏` VARCHAR(4) NOT NULL DEFAULT '',
  `主窗口关闭` VARCHAR(32) NOT NULL DEFAULT '',
  `短消息方式` VARCHAR(4) NOT NULL DEFAULT '',
  PRIMARY KEY (id),
  UNIQUE KEY gxsz_employee (`员工编号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Staff records.
CREATE TABLE personnel_file (
  `员工编号` VARCHAR(32) NOT NULL,
  `姓名` VARCHAR(32) NOT NULL DEFAULT '',
  `性别` VARCHAR(4) NOT NULL DEFAULT '',
  `部门` VARCHAR(32) NOT NULL DEFAULT '',
  `职务` VARCHAR(32) NOT NULL DEFAULT '',
  `电话` VARCHAR(32) NOT NULL DEFAULT '',
  `入职日期` DATE NULL,
  version INT NOT NULL DEFAULT 0,  -- raised by every change; an edit names the one it read
  PRIMARY KEY (`员工编号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- ---- Modules and menu --------------------------------------------------------------------------

-- Menu entries and modules. `工作路径`: '@' + number = an internal function of the assistant plug-in,
-- anything else a path opened by the desktop. A module with a `最新刷新接口` has a desktop panel
-- (never when the name contains '[').
CREATE TABLE sys_menu (
  id INT NOT NULL,
  `上级` INT NOT NULL DEFAULT 0,  -- parent entry; 0 = top level
  `名称` VARCHAR(64) NOT NULL DEFAULT '',
  `状态图片` INT NOT NULL DEFAULT 0,  -- image index in the tree's image list
  `编号` VARCHAR(32) NOT NULL DEFAULT '',
  `工作路径` VARCHAR(255) NOT NULL DEFAULT '',
  `对应文件` VARCHAR(255) NOT NULL DEFAULT '',
  `最新执行接口` VARCHAR(128) NOT NULL DEFAULT '',
  `最新刷新接口` VARCHAR(128) NOT NULL DEFAULT '',
  `排序` INT NOT NULL DEFAULT 0,  -- order among siblings
  PRIMARY KEY (id),
  KEY sys_menu_parent (`上级`, `排序`),
  KEY sys_menu_code (`编号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Skin themes: one text column per key of the skin file, named like the key.
CREATE TABLE jmzt (
  id INT NOT NULL AUTO_INCREMENT,
  `界面编号` VARCHAR(16) NOT NULL,
  `界面名称` VARCHAR(64) NOT NULL DEFAULT '',
  `背景颜色` VARCHAR(255) NOT NULL DEFAULT '',
  `边框颜色` VARCHAR(255) NOT NULL DEFAULT '',
  `图片路径` VARCHAR(255) NOT NULL DEFAULT '',
  `主窗口图片` VARCHAR(255) NOT NULL DEFAULT '',
  `子窗口图片` VARCHAR(255) NOT NULL DEFAULT '',
  `标签左边图片` VARCHAR(255) NOT NULL DEFAULT '',
  `标签右边图片` VARCHAR(255) NOT NULL DEFAULT '',
  `标签中间图片` VARCHAR(255) NOT NULL DEFAULT '',
  `隐藏图片` VARCHAR(255) NOT NULL DEFAULT '',
  `显示图片` VARCHAR(255) NOT NULL DEFAULT '',
  `选择夹_底色` VARCHAR(255) NOT NULL DEFAULT '',
  `选择夹_边框颜色` VARCHAR(255) NOT NULL DEFAULT '',
  `组件背景色` VARCHAR(255) NOT NULL DEFAULT '',
  `超级按钮` VARCHAR(255) NOT NULL DEFAULT '',
  `程序树型框` VARCHAR(255) NOT NULL DEFAULT '',
  `工具条` VARCHAR(255) NOT NULL DEFAULT '',
  `树型框大图片` VARCHAR(255) NOT NULL DEFAULT '',
  `树型框小图片` VARCHAR(255) NOT NULL DEFAULT '',
  `精灵图片` VARCHAR(255) NOT NULL DEFAULT '',
  `精灵按钮正常图片` VARCHAR(255) NOT NULL DEFAULT '',
  `精灵按钮按下图片` VARCHAR(255) NOT NULL DEFAULT '',
  `图形按钮图片` VARCHAR(255) NOT NULL DEFAULT '',
  `计算器小超级按钮` VARCHAR(255) NOT NULL DEFAULT '',
  `计算器大超级按钮` VARCHAR(255) NOT NULL DEFAULT '',
  `个性设置球星` VARCHAR(255) NOT NULL DEFAULT '',
  `个性设置女` VARCHAR(255) NOT NULL DEFAULT '',
  `个性设置男` VARCHAR(255) NOT NULL DEFAULT '',
  `主程序正常` VARCHAR(255) NOT NULL DEFAULT '',
  `主程序点燃` VARCHAR(255) NOT NULL DEFAULT '',
  `主程序禁止` VARCHAR(255) NOT NULL DEFAULT '',
  `小主程序正常` VARCHAR(255) NOT NULL DEFAULT '',
  `小主程序点燃` VARCHAR(255) NOT NULL DEFAULT '',
  `小主程序禁止` VARCHAR(255) NOT NULL DEFAULT '',
  `大主程序正常` VARCHAR(255) NOT NULL DEFAULT '',
  `大主程序点燃` VARCHAR(255) NOT NULL DEFAULT '',
  `大主程序禁止` VARCHAR(255) NOT NULL DEFAULT '',
  `最小化正常图片` VARCHAR(255) NOT NULL DEFAULT '',
  `最小化点燃图片` VARCHAR(255) NOT NULL DEFAULT '',
  `最小化禁止图片` VARCHAR(255) NOT NULL DEFAULT '',
  `最大化正常图片` VARCHAR(255) NOT NULL DEFAULT '',
  `最大化点燃图片` VARCHAR(255) NOT NULL DEFAULT '',
  `最大化禁止图片` VARCHAR(255) NOT NULL DEFAULT '',
  `恢复正常图片` VARCHAR(255) NOT NULL DEFAULT '',
  `恢复点燃图片` VARCHAR(255) NOT NULL DEFAULT '',
  `恢复禁止图片` VARCHAR(255) NOT NULL DEFAULT '',
  `提醒主程序正常` VARCHAR(255) NOT NULL DEFAULT '',
  `提醒主程序点燃` VARCHAR(255) NOT NULL DEFAULT '',
  `提醒主程序禁止` VARCHAR(255) NOT NULL DEFAULT '',
  `最小化按下图片` VARCHAR(255) NOT NULL DEFAULT '',
  `最大化按下图片` VARCHAR(255) NOT NULL DEFAULT '',
  `恢复按下图片` VARCHAR(255) NOT NULL DEFAULT '',
  `启动窗口图片` VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (id),
  UNIQUE KEY jmzt_number (`界面编号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Schedule entries. `日志日期` is written like 2006年3月7日 (no leading zeros).
CREATE TABLE zg_rc (
  id INT NOT NULL AUTO_INCREMENT,
  `职工编号` VARCHAR(32) NOT NULL,
  `日志日期` VARCHAR(32) NOT NULL,
  `标题` VARCHAR(100) NOT NULL DEFAULT '',
  `内容` VARCHAR(2000) NOT NULL DEFAULT '',
  `开始时间` VARCHAR(8) NOT NULL DEFAULT '',  -- HH:MM
  `提醒` VARCHAR(4) NOT NULL DEFAULT '否',    -- '是' = remind the employee
  `已提醒` VARCHAR(4) NOT NULL DEFAULT '否',  -- '是' once the reminder was shown
  PRIMARY KEY (id),
  KEY zg_rc_day (`职工编号`, `日志日期`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- ---- Service plug-ins and the message server ----------------------------------------------------

-- Texts behind message codes. kind: 'information' (OK), 'question' (yes/no), 'confirmation' (OK/cancel).
CREATE TABLE message_texts (
  code VARCHAR(32) NOT NULL,
  kind VARCHAR(16) NOT NULL DEFAULT 'information',
  text VARCHAR(500) NOT NULL,
  PRIMARY KEY (code)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Login passwords as Argon2id hash strings; no password is stored in the clear.
CREATE TABLE password_hashes (
  account VARCHAR(32) NOT NULL,
  hash VARCHAR(128) CHARACTER SET ascii NOT NULL,
  changed DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (account)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Login sessions: the token handed to the message server is stored only as its hash.
CREATE TABLE login_sessions (
  id INT NOT NULL AUTO_INCREMENT,
  account VARCHAR(32) NOT NULL,
  token_hash CHAR(64) CHARACTER SET ascii NOT NULL,  -- hex digest of the session token
  address VARCHAR(64) NOT NULL DEFAULT '',
  created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  last_seen DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (id),
  UNIQUE KEY login_sessions_token (token_hash),
  KEY login_sessions_account (account)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Who is on line: one row per account while a message server holds its connection.
CREATE TABLE presence (
  account VARCHAR(32) NOT NULL,
  server_connection VARCHAR(64) NOT NULL DEFAULT '',  -- the server's id of the connection
  address VARCHAR(64) NOT NULL DEFAULT '',
  since DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  server_id VARCHAR(64) NOT NULL DEFAULT '',           -- message_servers.id of the server holding it
  login_session INT NOT NULL DEFAULT 0,                -- login_sessions.id of the token it logged in with
  login_event BIGINT NOT NULL DEFAULT 0,               -- login_events.id of its login
  PRIMARY KEY (account),
  KEY presence_server (server_id)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- The message servers sharing this database, each with its heartbeat. A server whose heartbeat stops
-- has its presence rows closed by the others (or by itself when it starts again), each with the time
-- from its login to that last heartbeat.
CREATE TABLE message_servers (
  id VARCHAR(64) NOT NULL,
  address VARCHAR(64) NOT NULL DEFAULT '',
  started DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  heartbeat DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Accepted logins, read by the other message servers to end an account's older connection there.
-- Kept for an hour.
CREATE TABLE login_events (
  id BIGINT NOT NULL AUTO_INCREMENT,
  account VARCHAR(32) NOT NULL,
  server_id VARCHAR(64) NOT NULL,
  server_connection VARCHAR(64) NOT NULL,
  address VARCHAR(64) NOT NULL DEFAULT '',
  at DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  PRIMARY KEY (id),
  KEY login_events_at (at)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- The shortcuts panel of each employee.
CREATE TABLE shortcuts (
  id INT NOT NULL AUTO_INCREMENT,
  employee VARCHAR(32) NOT NULL,
  menu_id INT NOT NULL,  -- sys_menu.id
  caption VARCHAR(64) NOT NULL DEFAULT '',
  image INT NOT NULL DEFAULT 0,
  sort_order INT NOT NULL DEFAULT 0,
  PRIMARY KEY (id),
  UNIQUE KEY shortcuts_entry (employee, menu_id),
  KEY shortcuts_employee (employee, sort_order)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Display schemes of the list plug-in: which columns a list of a function shows. A scheme with an
-- empty employee is everyone's default; an employee's own scheme for the same function wins.
CREATE TABLE display_schemes (
  scheme_number INT NOT NULL AUTO_INCREMENT,
  function_code VARCHAR(32) NOT NULL,
  employee VARCHAR(32) NOT NULL DEFAULT '',
  name VARCHAR(64) NOT NULL DEFAULT '',
  PRIMARY KEY (scheme_number),
  KEY display_schemes_function (function_code, employee)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE display_scheme_columns (
  scheme_number INT NOT NULL,
  position INT NOT NULL,  -- 1 = leftmost
  column_name VARCHAR(64) NOT NULL,
  title VARCHAR(64) NOT NULL DEFAULT '',
  width INT NOT NULL DEFAULT 100,
  PRIMARY KEY (scheme_number, position)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Short messages between employees.
CREATE TABLE short_messages (
  id INT NOT NULL AUTO_INCREMENT,
  sender VARCHAR(32) NOT NULL,
  recipient VARCHAR(32) NOT NULL,
  text VARCHAR(1000) NOT NULL,
  sent DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  is_read TINYINT NOT NULL DEFAULT 0,
  PRIMARY KEY (id),
  KEY short_messages_inbox (recipient, is_read)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Internal mail.
CREATE TABLE mail (
  id INT NOT NULL AUTO_INCREMENT,
  sender VARCHAR(32) NOT NULL,
  recipient VARCHAR(32) NOT NULL,
  subject VARCHAR(200) NOT NULL DEFAULT '',
  body TEXT NOT NULL,
  sent DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  is_read TINYINT NOT NULL DEFAULT 0,
  recipient_deleted TINYINT NOT NULL DEFAULT 0,  -- taken out of the recipient's inbox; the sender keeps it
  PRIMARY KEY (id),
  KEY mail_inbox (recipient, is_read)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- ---- Data of the sample business modules --------------------------------------------------------

-- Houses and flats offered for sale or rent.
CREATE TABLE house_listings (
  id INT NOT NULL AUTO_INCREMENT,
  listing_code VARCHAR(32) NOT NULL,
  district VARCHAR(32) NOT NULL DEFAULT '',
  address VARCHAR(200) NOT NULL DEFAULT '',
  layout VARCHAR(32) NOT NULL DEFAULT '',        -- e.g. 3室2厅
  rooms TINYINT NOT NULL DEFAULT 0,              -- bedrooms (the 室 of the layout)
  area DECIMAL(8,2) NOT NULL DEFAULT 0,          -- square metres
  deal_type VARCHAR(8) NOT NULL DEFAULT '出售',  -- 出售 or 出租
  price DECIMAL(12,2) NOT NULL DEFAULT 0,        -- sale: 万元; rent: 元 per month
  status VARCHAR(16) NOT NULL DEFAULT '在售',
  agent VARCHAR(32) NOT NULL DEFAULT '',         -- employee number
  listed DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  version INT NOT NULL DEFAULT 0,                -- raised by every change; an edit names the one it read
  PRIMARY KEY (id),
  UNIQUE KEY house_listings_code (listing_code),
  KEY house_listings_listed (listed),
  CONSTRAINT house_listings_deal_type CHECK (deal_type IN ('出售', '出租')),
  CONSTRAINT house_listings_status CHECK (status IN ('在售', '已预订', '已成交', '下架')),
  CONSTRAINT house_listings_figures CHECK (price >= 0 AND area >= 0 AND rooms >= 0)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- What happened with a listing, day by day: calls with the owner, price talks, status changes (the
-- procedure that changes the status writes one itself).
CREATE TABLE listing_follow_ups (
  id INT NOT NULL AUTO_INCREMENT,
  listing_id INT NOT NULL,                       -- house_listings.id
  follow_date DATE NOT NULL,
  employee VARCHAR(32) NOT NULL DEFAULT '',      -- employee number
  note VARCHAR(500) NOT NULL DEFAULT '',
  created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (id),
  KEY listing_follow_ups_listing (listing_id, follow_date),
  KEY listing_follow_ups_date (follow_date)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Viewings (带看): an employee showed the listing, to a registered client or to someone else.
CREATE TABLE listing_viewings (
  id INT NOT NULL AUTO_INCREMENT,
  listing_id INT NOT NULL,                       -- house_listings.id
  viewing_date DATE NOT NULL,
  employee VARCHAR(32) NOT NULL DEFAULT '',      -- employee number
  client_id INT NULL,                            -- clients.id; NULL when the viewer is no registered client
  feedback VARCHAR(500) NOT NULL DEFAULT '',
  created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (id),
  KEY listing_viewings_listing (listing_id, viewing_date),
  KEY listing_viewings_date (viewing_date)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Buyers and tenants, with what they look for: the listings that match a client have the deal type
-- that answers the client's (买: 出售, 租: 出租), the district and bedrooms when given, and a price
-- within the budget, in the listings' unit (万元 to buy, 元 per month to rent).
CREATE TABLE clients (
  id INT NOT NULL AUTO_INCREMENT,
  name VARCHAR(32) NOT NULL,
  phone VARCHAR(32) NOT NULL DEFAULT '',
  deal_type VARCHAR(4) NOT NULL DEFAULT '买',     -- 买 or 租
  district VARCHAR(32) NOT NULL DEFAULT '',       -- '' for any
  rooms TINYINT NOT NULL DEFAULT 0,               -- bedrooms; 0 for any
  budget_min DECIMAL(12,2) NOT NULL DEFAULT 0,    -- 0: no lower limit
  budget_max DECIMAL(12,2) NOT NULL DEFAULT 0,    -- 0: no upper limit
  wish VARCHAR(200) NOT NULL DEFAULT '',          -- anything else the client wishes, in words
  agent VARCHAR(32) NOT NULL DEFAULT '',          -- employee number
  created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  version INT NOT NULL DEFAULT 0,                 -- raised by every change; an edit names the one it read
  PRIMARY KEY (id),
  KEY clients_created (created)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Contacts with a client: when, by whom, what came of it.
CREATE TABLE client_follow_ups (
  id INT NOT NULL AUTO_INCREMENT,
  client_id INT NOT NULL,
  follow_date DATE NOT NULL,
  employee VARCHAR(32) NOT NULL,                  -- employee number
  note VARCHAR(500) NOT NULL,
  created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (id),
  KEY client_follow_ups_client (client_id, follow_date),
  KEY client_follow_ups_date (follow_date)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Office notices.
CREATE TABLE notices (
  id INT NOT NULL AUTO_INCREMENT,
  title VARCHAR(200) NOT NULL,
  body TEXT NOT NULL,
  author VARCHAR(32) NOT NULL DEFAULT '',         -- employee number
  published DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (id),
  KEY notices_published (published)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Who has read which notice, and when first: one row per notice and employee.
CREATE TABLE notice_reads (
  notice_id INT NOT NULL,
  employee VARCHAR(32) NOT NULL,                  -- employee number
  read_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (notice_id, employee)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- ---- choose.dll: what a display scheme reads ---------------------------------------------------
-- source_table: the table whose columns the filter dialog offers. default_statement: the rows a list
-- shows when its caller asks for the scheme's own statement; {员工编号} stands for the employee
-- number as a quoted literal. sort_column: the column whose text orders the list's rows, whatever
-- statement filled it; empty keeps the statement's order.
ALTER TABLE display_schemes
  ADD COLUMN source_table VARCHAR(64) NOT NULL DEFAULT '',
  ADD COLUMN default_statement VARCHAR(2000) NOT NULL DEFAULT '',
  ADD COLUMN sort_column VARCHAR(64) NOT NULL DEFAULT '';

-- ---- dll_精灵.dll: who sees which module menu entries --------------------------------------------
-- Administrators see the whole menu.
CREATE TABLE administrators (
  account VARCHAR(32) NOT NULL,
  PRIMARY KEY (account)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Menu entries granted to an account. A granted entry brings its whole sub-tree; the entries above it
-- are shown too, so that it can be reached.
CREATE TABLE menu_rights (
  account VARCHAR(32) NOT NULL,
  menu_id INT NOT NULL,  -- sys_menu.id
  PRIMARY KEY (account, menu_id)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- ---- dll_精灵.dll: what the internal functions of the menu run ------------------------------------
-- A menu entry "@" + number runs the internal function of that number: a function of a module file in
-- the program directory, called through its 外部接口_调用dll, or, with no module file, a function built
-- into the assistant plug-in, named by function_name.
CREATE TABLE internal_functions (
  number INT NOT NULL,
  module_file VARCHAR(255) NOT NULL DEFAULT '',  -- a bare file name; '' = built into the plug-in
  function_name VARCHAR(128) NOT NULL,
  PRIMARY KEY (number)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
