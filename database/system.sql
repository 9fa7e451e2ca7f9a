-- System data: the rows every office needs, whatever its people and business. orvanta-database loads
-- it after the tables and procedures when it creates a database, and again at every upgrade, so that a
-- message text, menu entry, skin or scheme of a newer release reaches an existing office. Every
-- statement can run again. The rows shipped here are this release's: a later load sets them back to
-- this text. What the office keeps for itself stays: its system settings row once it has one, its
-- accounts and their rights, rows of its own under other keys.
-- To change system data: change it here (never in an upgrade script); a new table or column it needs
-- comes first in an upgrade.

USE qevk_oa;

-- System settings: the desktop's refresh interval, the message server in use, the product's title.
-- Written once; the office changes them afterwards.
INSERT INTO xtsz (`主界面刷新时间`, `使用服务器`, `主标题`)
  SELECT '60000', '1', '办公自动化系统' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM xtsz);

-- Texts behind the message codes; questions are answered yes/no, confirmations OK/cancel.
INSERT INTO message_texts (code, kind, text) VALUES
  ('001_001_00001', 'information', '登录信息不完整，程序将退出。'),
  ('001_001_00002', 'information', '未能完成登录，程序将退出。'),
  ('001_001_00003', 'question', '与消息服务器的连接已断开。是否退出程序？'),
  ('001_001_00004', 'information', '消息服务器拒绝了本次登录，程序将退出。'),
  ('001_001_00005', 'information', '您的账号已在其他地点登录，本程序将退出。'),
  ('001_001_00006', 'information', '您的账号已被锁定，请与系统管理员联系。'),
  ('001_001_00007', 'information', '该快捷方式已经存在。'),
  ('001_001_00008', 'information', '创建快捷方式失败。'),
  ('001_001_00009', 'question', '确定要删除选中的快捷方式吗？'),
  ('001_001_00011', 'information', '删除快捷方式失败。'),
  ('001_001_00012', 'information', '无法连接消息服务器，程序将退出。'),
  ('001_001_00013', 'confirmation', '确定要退出系统吗？'),
  ('001_001_00015', 'information', '查询语句不完整，无法执行。'),
  ('001_001_00016', 'information', '消息服务器尚未确认登录，桌面刷新已暂停。'),
  ('001_001_00017', 'question', '确定要注销并重新登录吗？'),
  ('001_001_00018', 'information', '程序已经在运行，不能重复启动。'),
  ('001_002_00001', 'information', '数据库连接无效，请重新登录。'),
  ('001_010_00043', 'information', '请先选择日期。'),
  ('001_035_00016', 'information', '查询数据失败。')
ON DUPLICATE KEY UPDATE kind = VALUES(kind), text = VALUES(text);

-- Skin themes: 0 carries the default skin, 1 a green one with its pictures in style\2\.
INSERT INTO jmzt (`界面编号`, `界面名称`, `背景颜色`, `边框颜色`, `图片路径`, `主窗口图片`, `子窗口图片`, `标签左边图片`, `标签右边图片`, `标签中间图片`, `隐藏图片`, `显示图片`, `选择夹_底色`, `选择夹_边框颜色`, `组件背景色`, `超级按钮`, `程序树型框`, `工具条`, `树型框大图片`, `树型框小图片`, `精灵图片`, `精灵按钮正常图片`, `精灵按钮按下图片`, `图形按钮图片`, `计算器小超级按钮`, `计算器大超级按钮`, `个性设置球星`, `个性设置女`, `个性设置男`, `主程序正常`, `主程序点燃`, `主程序禁止`, `小主程序正常`, `小主程序点燃`, `小主程序禁止`, `大主程序正常`, `大主程序点燃`, `大主程序禁止`, `最小化正常图片`, `最小化点燃图片`, `最小化禁止图片`, `最大化正常图片`, `最大化点燃图片`, `最大化禁止图片`, `恢复正常图片`, `恢复点燃图片`, `恢复禁止图片`, `提醒主程序正常`, `提醒主程序点燃`, `提醒主程序禁止`, `最小化按下图片`, `最大化按下图片`, `恢复按下图片`, `启动窗口图片`) VALUES
  ('0', '蓝色风格', '16509639', '13601024', 'style\\1\\', 'top.jpg', 'top1.jpg', 'zb.jpg', 'yb.jpg', 'zj.jpg', 'yc.jpg', 'xs.jpg', '16703403', '8421504', '16771289', '超级按钮图片组.eil', '程序树型框图片组.eil', '工具条图片组.eil', '树型框大图片组.eil', '树型框小图片组.eil', 'jl.gif', '精灵按钮正常图片.eil', '精灵按钮按下图片.eil', '图形按钮图片组.eil', '计算器小按钮.eil', '计算器大按钮.eil', '个性设置球星.eil', '个性设置女.eil', '个性设置男.eil', '主程序正常.gif', '主程序点燃.gif', '主程序禁止.gif', '小主程序正常.gif', '小主程序点燃.gif', '小主程序禁止.gif', '大主程序正常.gif', '大主程序点燃.gif', '大主程序禁止.gif', '最小化正常.gif', '最小化点燃.gif', '最小化禁止.gif', '最大化正常.gif', '最大化点燃.gif', '最大化禁止.gif', '恢正常.gif', '恢点燃.gif', '恢禁止.gif', '提醒主程序正常.gif', '提醒主程序点燃.gif', '提醒主程序禁止.gif', '最小化按下.gif', '最大化按下.gif', '恢按下.gif', ''),
  ('1', '绿色风格', '14086358', '5737262', 'style\\2\\', 'top.jpg', 'top1.jpg', 'zb.jpg', 'yb.jpg', 'zj.jpg', 'yc.jpg', 'xs.jpg', '12380348', '6324320', '14874082', '超级按钮图片组.eil', '程序树型框图片组.eil', '工具条图片组.eil', '树型框大图片组.eil', '树型框小图片组.eil', 'jl.gif', '精灵按钮正常图片.eil', '精灵按钮按下图片.eil', '图形按钮图片组.eil', '计算器小按钮.eil', '计算器大按钮.eil', '个性设置球星.eil', '个性设置女.eil', '个性设置男.eil', '主程序正常.gif', '主程序点燃.gif', '主程序禁止.gif', '小主程序正常.gif', '小主程序点燃.gif', '小主程序禁止.gif', '大主程序正常.gif', '大主程序点燃.gif', '大主程序禁止.gif', '最小化正常.gif', '最小化点燃.gif', '最小化禁止.gif', '最大化正常.gif', '最大化点燃.gif', '最大化禁止.gif', '恢正常.gif', '恢点燃.gif', '恢禁止.gif', '提醒主程序正常.gif', '提醒主程序点燃.gif', '提醒主程序禁止.gif', '最小化按下.gif', '最大化按下.gif', '恢按下.gif', '启动界面.jpg')
ON DUPLICATE KEY UPDATE
  `界面名称` = VALUES(`界面名称`), `背景颜色` = VALUES(`背景颜色`), `边框颜色` = VALUES(`边框颜色`), `图片路径` = VALUES(`图片路径`),
  `主窗口图片` = VALUES(`主窗口图片`), `子窗口图片` = VALUES(`子窗口图片`), `标签左边图片` = VALUES(`标签左边图片`),
  `标签右边图片` = VALUES(`标签右边图片`), `标签中间图片` = VALUES(`标签中间图片`), `隐藏图片` = VALUES(`隐藏图片`), `显示图片` = VALUES(`显示图片`),
  `选择夹_底色` = VALUES(`选择夹_底色`), `选择夹_边框颜色` = VALUES(`选择夹_边框颜色`), `组件背景色` = VALUES(`组件背景色`),
  `超级按钮` = VALUES(`超级按钮`), `程序树型框` = VALUES(`程序树型框`), `工具条` = VALUES(`工具条`), `树型框大图片` = VALUES(`树型框大图片`),
  `树型框小图片` = VALUES(`树型框小图片`), `精灵图片` = VALUES(`精灵图片`), `精灵按钮正常图片` = VALUES(`精灵按钮正常图片`),
  `精灵按钮按下图片` = VALUES(`精灵按钮按下图片`), `图形按钮图片` = VALUES(`图形按钮图片`), `计算器小超级按钮` = VALUES(`计算器小超级按钮`),
  `计算器大超级按钮` = VALUES(`计算器大超级按钮`), `个性设置球星` = VALUES(`个性设置球星`), `个性设置女` = VALUES(`个性设置女`),
  `个性设置男` = VALUES(`个性设置男`), `主程序正常` = VALUES(`主程序正常`), `主程序点燃` = VALUES(`主程序点燃`), `主程序禁止` = VALUES(`主程序禁止`),
  `小主程序正常` = VALUES(`小主程序正常`), `小主程序点燃` = VALUES(`小主程序点燃`), `小主程序禁止` = VALUES(`小主程序禁止`),
  `大主程序正常` = VALUES(`大主程序正常`), `大主程序点燃` = VALUES(`大主程序点燃`), `大主程序禁止` = VALUES(`大主程序禁止`),
  `最小化正常图片` = VALUES(`最小化正常图片`), `最小化点燃图片` = VALUES(`最小化点燃图片`), `最小化禁止图片` = VALUES(`最小化禁止图片`),
  `最大化正常图片` = VALUES(`最大化正常图片`), `最大化点燃图片` = VALUES(`最大化点燃图片`), `最大化禁止图片` = VALUES(`最大化禁止图片`),
  `恢复正常图片` = VALUES(`恢复正常图片`), `恢复点燃图片` = VALUES(`恢复点燃图片`), `恢复禁止图片` = VALUES(`恢复禁止图片`),
  `提醒主程序正常` = VALUES(`提醒主程序正常`), `提醒主程序点燃` = VALUES(`提醒主程序点燃`), `提醒主程序禁止` = VALUES(`提醒主程序禁止`),
  `最小化按下图片` = VALUES(`最小化按下图片`), `最大化按下图片` = VALUES(`最大化按下图片`), `恢复按下图片` = VALUES(`恢复按下图片`),
  `启动窗口图片` = VALUES(`启动窗口图片`);

-- The standard menu: 8 folders and every function we ship. `工作路径` '@' + number runs the internal
-- function internal_functions names; anything else is opened by the desktop. Entries 301-303 are
-- modules with desktop panels.
INSERT INTO sys_menu (id, `上级`, `名称`, `状态图片`, `编号`, `工作路径`, `对应文件`, `最新执行接口`, `最新刷新接口`, `排序`) VALUES
  (1, 0, '房源管理', 1, '1', '', '', '', '', 1),
  (2, 0, '客户管理', 2, '2', '', '', '', '', 2),
  (5, 0, '人事管理', 5, '5', '', '', '', '', 5),
  (7, 0, '日程安排', 7, '7', '', '', '', '', 7),
  (8, 0, '消息与邮件', 8, '8', '', '', '', '', 8),
  (10, 0, '公告通知', 10, '10', '', '', '', '', 10),
  (11, 0, '系统设置', 11, '11', '', '', '', '', 11),
  (12, 0, '常用工具', 12, '12', '', '', '', '', 12),
  (101, 1, '出售房源登记', 32, '101', '@1001', '', '', '', 1),
  (102, 1, '出租房源登记', 16, '102', '@1002', '', '', '', 2),
  (103, 1, '房源查询', 17, '103', '@1003', '', '', '', 3),
  (106, 1, '房源跟进记录', 15, '106', '@1006', '', '', '', 6),
  (107, 1, '带看记录', 14, '107', '@1007', '', '', '', 7),
  (114, 2, '客户登记', 28, '114', '@1014', '', '', '', 1),
  (115, 2, '客户查询', 17, '115', '@1015', '', '', '', 2),
  (116, 2, '客户跟进', 18, '116', '@1016', '', '', '', 3),
  (117, 2, '意向匹配', 25, '117', '@1017', '', '', '', 4),
  (150, 5, '员工档案', 29, '150', '@1050', '', '', '', 1),
  (175, 7, '我的日程', 19, '175', '@1075', '', '', '', 1),
  (187, 8, '发送短消息', 23, '187', '@1087', '', '', '', 1),
  (188, 8, '短消息记录', 62, '188', '@1088', '', '', '', 2),
  (190, 8, '写邮件', 30, '190', '@1090', '', '', '', 4),
  (191, 8, '邮件收件箱', 8, '191', '@1091', '', '', '', 5),
  (192, 8, '已发邮件', 47, '192', '@1092', '', '', '', 6),
  (211, 10, '发布公告', 27, '211', '@1111', '', '', '', 1),
  (212, 10, '公告查询', 17, '212', '@1112', '', '', '', 2),
  (219, 10, '已读统计', 26, '219', '@1119', '', '', '', 9),
  (223, 11, '用户管理', 5, '223', '@1123', '', '', '', 1),
  (224, 11, '权限设置', 35, '224', '@1124', '', '', '', 2),
  (227, 11, '个性设置', 21, '227', '@1127', '', '', '', 5),
  (231, 11, '操作日志', 15, '231', '@1131', '', '', '', 9),
  (232, 11, '在线用户', 2, '232', '@1132', '', '', '', 10),
  (233, 11, '密码修改', 20, '233', '@1133', '', '', '', 11),
  (234, 11, '版本信息', 13, '234', '@1134', '', '', '', 12),
  (243, 12, '关于本系统', 36, '243', '@1143', '', '', '', 2),
  (301, 1, '最新房源', 40, '301', '@301', 'dll_房源.dll', '外部接口_房源_打开', '外部接口_房源_最新', 0),
  (302, 2, '最新客户', 41, '302', '@302', 'dll_客户.dll', '外部接口_客户_打开', '外部接口_客户_最新', 0),
  (303, 10, '最新公告', 49, '303', '@303', 'dll_公告.dll', '外部接口_公告_打开', '外部接口_公告_最新', 0)
ON DUPLICATE KEY UPDATE
  `上级` = VALUES(`上级`), `名称` = VALUES(`名称`), `状态图片` = VALUES(`状态图片`), `编号` = VALUES(`编号`),
  `工作路径` = VALUES(`工作路径`), `对应文件` = VALUES(`对应文件`), `最新执行接口` = VALUES(`最新执行接口`), `最新刷新接口` = VALUES(`最新刷新接口`),
  `排序` = VALUES(`排序`);

-- What the menu's "@" entries run: the modules' functions through their 外部接口_调用dll, the office
-- functions through the service plug-ins', the rest built into dll_精灵.dll.
INSERT INTO internal_functions (number, module_file, function_name) VALUES
  (1001, 'dll_房源.dll', '外部接口_房源_出售登记'), (1002, 'dll_房源.dll', '外部接口_房源_出租登记'),
  (1003, 'dll_房源.dll', '外部接口_房源_查询'), (1006, 'dll_房源.dll', '外部接口_房源_跟进记录'),
  (1007, 'dll_房源.dll', '外部接口_房源_带看记录'),
  (1014, 'dll_客户.dll', '外部接口_客户_登记'), (1015, 'dll_客户.dll', '外部接口_客户_查询'),
  (1016, 'dll_客户.dll', '外部接口_客户_跟进'), (1017, 'dll_客户.dll', '外部接口_客户_意向匹配'),
  (1050, '', '员工档案'),
  (1075, 'dll_日程提醒.dll', '外部接口_日程_我的日程'),
  (1087, 'DLL_短消息.dll', '外部接口_短消息_发送'), (1088, 'DLL_短消息.dll', '外部接口_短消息_记录'),
  (1090, 'DLL_邮件.dll', '外部接口_邮件_写邮件'), (1091, 'DLL_邮件.dll', '外部接口_邮件_收件箱'),
  (1092, 'DLL_邮件.dll', '外部接口_邮件_已发送'),
  (1111, 'dll_公告.dll', '外部接口_公告_发布'), (1112, 'dll_公告.dll', '外部接口_公告_查询'),
  (1119, 'dll_公告.dll', '外部接口_公告_已读统计'),
  (1123, '', '用户管理'), (1124, '', '权限设置'), (1127, '', '个性设置'), (1131, '', '操作日志'),
  (1132, '', '在线用户'), (1133, '', '密码修改'), (1134, '', '版本信息'), (1143, '', '关于本系统')
ON DUPLICATE KEY UPDATE module_file = VALUES(module_file), function_name = VALUES(function_name);

-- Display schemes of the list plug-in, everyone's: 001_003 is the schedule list of the desktop, 301-303
-- the module panels. source_table is what the filter dialog offers; default_statement the rows a list
-- shows when asked for no statement of its own; sort_column orders the rows.
INSERT INTO display_schemes (scheme_number, function_code, employee, name, source_table, default_statement, sort_column) VALUES
  (1, '001_003', '', '日程列表', 'zg_rc', 'select * from `zg_rc` where `职工编号`={员工编号} and `日志日期`=CONCAT(YEAR(CURDATE()), ''年'', MONTH(CURDATE()), ''月'', DAY(CURDATE()), ''日'') order by `开始时间`', '开始时间'),
  (3, '301', '', '最新房源', 'house_listings', 'select * from `house_listings` order by `listed` desc limit 20', ''),
  (4, '302', '', '最新客户', 'clients', 'select * from `clients` order by `created` desc limit 20', ''),
  (5, '303', '', '最新公告', 'notices', 'select * from `notices` order by `published` desc limit 20', '')
ON DUPLICATE KEY UPDATE function_code = VALUES(function_code), employee = VALUES(employee), name = VALUES(name),
  source_table = VALUES(source_table), default_statement = VALUES(default_statement), sort_column = VALUES(sort_column);
INSERT INTO display_scheme_columns (scheme_number, position, column_name, title, width) VALUES
  (1, 1, '开始时间', '时间', 60),
  (1, 2, '标题', '事项', 200),
  (3, 1, 'listing_code', '编号', 80),
  (3, 2, 'address', '地址', 200),
  (3, 3, 'price', '价格', 80),
  (4, 1, 'name', '客户', 80),
  (4, 2, 'wish', '需求', 220),
  (5, 1, 'title', '标题', 240),
  (5, 2, 'published', '发布时间', 130)
ON DUPLICATE KEY UPDATE column_name = VALUES(column_name), title = VALUES(title), width = VALUES(width);

-- The standard rights: the menu entries every new account gets (staff), and those an administrator adds
-- with a role (orvanta-admin grant-role): sales the listings and clients, hr the personnel file and the
-- notices. Administrators see the whole menu.
INSERT IGNORE INTO standard_rights (role, menu_id) VALUES
  ('staff', 7), ('staff', 8), ('staff', 212), ('staff', 303), ('staff', 227), ('staff', 233), ('staff', 243),
  ('sales', 1), ('sales', 2),
  ('hr', 5), ('hr', 10);
